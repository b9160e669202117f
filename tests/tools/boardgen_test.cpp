#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>
#include <vector>

#include "tools/boardgen/board_shape.h"
#include "tools/boardgen/package_plans.h"
#include "tools/boardgen/package_sources.h"
#include "tools/boardgen/partition.h"

namespace tavora::boardgen {
namespace {

// A piece moved to the top-left corner, so that two pieces of one shape
// compare equal wherever they lie.
Shape normalised(const Shape& piece) {
    int left = kSide, top = kSide;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            if (piece.has(column, row)) {
                left = std::min(left, column);
                top = std::min(top, row);
            }
        }
    }
    Shape moved;
    for (int row = top; row < kSide; ++row) {
        for (int column = left; column < kSide; ++column) {
            if (piece.has(column, row)) {
                moved.add(column - left, row - top);
            }
        }
    }
    return moved;
}

struct CutCase {
    const char* name;
    Shape shape;
    int pieces;
};

// Outlines that make growing regions hard: a hole, one-cell corridors, a
// single row, the whole grid, and as many pieces as cells.
std::vector<CutCase> cutCases() {
    return {
        {"square", rectangle(3, 3), 3},
        {"frame with a hole", frame(6, 6, 1), 5},
        {"corridors", picture({"#########", "........#", "#########", "#........", "#########"}),
         10},
        {"one row", rectangle(10, 1), 4},
        {"whole grid", rectangle(10, 10), 10},
        {"one cell per piece", rectangle(5, 2), 10},
        {"single piece", diamond(3), 1},
    };
}

TEST(GrowRegions, CutsEveryShapeIntoExactlyTheConnectedPiecesAskedFor) {
    for (const CutCase& cut : cutCases()) {
        for (uint32_t seed : {1u, 2u, 3u, 77u, 4242u}) {
            SCOPED_TRACE(std::string(cut.name) + " seed " + std::to_string(seed));
            Random random(seed);
            const std::optional<Partition> partition = growRegions(cut.shape, cut.pieces, random);
            ASSERT_TRUE(partition.has_value());
            EXPECT_EQ(partition->pieceCount(), cut.pieces);
            Shape covered;
            for (int n = 1; n <= cut.pieces; ++n) {
                const Shape piece = partition->piece(n);
                EXPECT_TRUE(isConnected(piece)) << "piece " << n;
                for (int cell = 0; cell < kSide * kSide; ++cell) {
                    covered.cells[static_cast<size_t>(cell)] =
                        covered.cells[static_cast<size_t>(cell)] ||
                        piece.cells[static_cast<size_t>(cell)];
                }
            }
            // Every cell of the shape is in a piece, and nothing outside it.
            EXPECT_EQ(covered, cut.shape);
            for (int cell = 0; cell < kSide * kSide; ++cell) {
                EXPECT_EQ(partition->pieces[static_cast<size_t>(cell)] != 0,
                          cut.shape.cells[static_cast<size_t>(cell)]);
            }
        }
    }
}

TEST(GrowRegions, RefusesWhatCannotBeCut) {
    Shape twoIslands;
    twoIslands.add(0, 0);
    twoIslands.add(5, 5);
    const struct {
        const char* name;
        Shape shape;
        int pieces;
    } cases[] = {
        {"empty outline", Shape{}, 1},
        {"outline in two parts", twoIslands, 2},
        {"no pieces", rectangle(3, 3), 0},
        {"more than ten pieces", rectangle(10, 10), 11},
        {"more pieces than cells", rectangle(2, 2), 5},
    };
    for (const auto& c : cases) {
        Random random(5);
        EXPECT_FALSE(growRegions(c.shape, c.pieces, random).has_value()) << c.name;
    }
}

TEST(PartitionShape, KeepsPieceSizesWithinTheLimits) {
    const Shape shape = rectangle(8, 7);
    const SizeLimits limits = balancedLimits(shape.cellCount(), 9);
    for (uint32_t seed : {11u, 12u, 13u}) {
        Random random(seed);
        const std::optional<Partition> partition = partitionShape(shape, 9, limits, random);
        ASSERT_TRUE(partition.has_value()) << seed;
        for (int n = 1; n <= 9; ++n) {
            const int size = partition->piece(n).cellCount();
            EXPECT_GE(size, limits.minimum);
            EXPECT_LE(size, limits.maximum);
        }
    }
}

TEST(PartitionShape, GivesUpWhenNoCutCanKeepToTheLimits) {
    Random random(1);
    // Twelve cells cannot make three pieces of at least five.
    EXPECT_FALSE(partitionShape(rectangle(4, 3), 3, {5, 12}, random, 200).has_value());
}

// Two pieces of one shape could trade places, and the game would not count
// the swapped board as solved: no cut may hold such a pair, even on a small
// square where most cuts do.
TEST(PartitionShape, NeverCutsTwoPiecesOfTheSameShape) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Random random(seed);
        const std::optional<Partition> partition =
            partitionShape(rectangle(3, 3), 3, {2, 5}, random);
        ASSERT_TRUE(partition.has_value()) << seed;
        std::set<std::array<bool, kSide * kSide>> shapes;
        for (int n = 1; n <= 3; ++n) {
            EXPECT_TRUE(shapes.insert(normalised(partition->piece(n)).cells).second)
                << "seed " << seed << " piece " << n;
        }
    }
}

Partition partitionFrom(std::initializer_list<std::string_view> rows) {
    Partition partition;
    int row = 0;
    for (const std::string_view line : rows) {
        for (size_t column = 0; column < line.size(); ++column) {
            if (line[column] >= 'a' && line[column] <= 'j') {
                partition.pieces[static_cast<size_t>(row * kSide + static_cast<int>(column))] =
                    line[column] - 'a' + 1;
            }
        }
        ++row;
    }
    return partition;
}

Shape outlineOf(const Partition& partition) {
    Shape shape;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        shape.cells[static_cast<size_t>(cell)] = partition.pieces[static_cast<size_t>(cell)] != 0;
    }
    return shape;
}

TEST(CountTilings, CountsEveryWayThePiecesFillTheOutline) {
    const struct {
        const char* name;
        Partition partition;
        int limit;
        int expected;
    } cases[] = {
        // Three equal bars can lie in any order.
        {"three bars", partitionFrom({"abc", "abc", "abc"}), 10, 6},
        {"three bars, counted to two", partitionFrom({"abc", "abc", "abc"}), 2, 2},
        // Pieces of different shapes can still fill the outline otherwise:
        // here the bar fits on the left and the two L's beside it.
        {"bar on either side", partitionFrom({"aab", "acb", "ccb"}), 10, 2},
        {"one way only", partitionFrom({"aab", "acb", "ccc"}), 10, 1},
        {"two dominoes in a row", partitionFrom({"aabb"}), 10, 2},
        {"hole in the middle", partitionFrom({"aaa", "b.c", "bcc"}), 10, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countTilings(outlineOf(c.partition), c.partition, c.limit), c.expected) << c.name;
    }
    // Pieces left over make no tiling: a domino covers this outline, but
    // the two single cells would be unused.
    Shape domino;
    domino.add(0, 0);
    domino.add(1, 0);
    EXPECT_EQ(countTilings(domino, partitionFrom({"aa", "bc"}), 10), 0);
}

TEST(ShapeBuilders, MakeConnectedOutlinesOfTheirSize) {
    const struct {
        const char* name;
        Shape shape;
        int cells;
    } cases[] = {
        {"rectangle", rectangle(4, 3), 12},
        {"L", letterL(4, 5, 2), 14},
        {"T", letterT(6, 5, 2), 18},
        {"U", letterU(6, 4, 2), 20},
        {"plus", plus(6, 2), 20},
        {"frame", frame(5, 5, 2), 24},
        {"diamond", diamond(2), 13},
        {"stairs", stairs(4, 2), 40},
        {"pyramid", pyramid(4), 16},
        {"blob", blob(30, 9), 30},
        {"whole grid", rectangle(10, 10), 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shape.cellCount(), c.cells) << c.name;
        EXPECT_TRUE(isConnected(c.shape)) << c.name;
        EXPECT_EQ(centred(c.shape), c.shape) << c.name << " is not centred";
    }
    // The frame's hole is the one cell in its middle.
    EXPECT_FALSE(frame(5, 5, 2).has(4, 4));
    EXPECT_TRUE(frame(5, 5, 2).has(3, 3));
}

TEST(GenerateSources, RefusesAPlanItCannotMake) {
    Shape twoIslands;
    twoIslands.add(0, 0);
    twoIslands.add(5, 5);
    const struct {
        const char* name;
        BoardPlan board;
    } cases[] = {
        {"outline in two parts", {"Wyspy", twoIslands, 2}},
        {"empty name", {"", rectangle(3, 3), 3}},
        {"tab in the name", {"A\tB", rectangle(3, 3), 3}},
        {"eleven pieces", {"Duży", rectangle(10, 10), 11}},
        {"no balanced cut", {"Mały", rectangle(2, 1), 2}},
    };
    for (const auto& c : cases) {
        const Sources sources = generateSources(
            {{"test.txt", "Test", "Autor", 1, {{"Dobra", rectangle(3, 3), 3}, c.board}}});
        EXPECT_FALSE(sources.error.empty()) << c.name;
        EXPECT_TRUE(sources.files.empty()) << c.name;
    }
}

TEST(GenerateSources, WritesBoardsAndTheListInTheTextFormat) {
    const Sources sources =
        generateSources({{"one.txt",
                          "Pierwszy",
                          "Ala",
                          7,
                          {{"Belka", rectangle(4, 3), 3}, {"Kwadrat", rectangle(3, 3), 3}}}});
    ASSERT_TRUE(sources.error.empty()) << sources.error;
    ASSERT_EQ(sources.files.size(), 2u);
    EXPECT_EQ(sources.files[1].name, "packages.txt");
    EXPECT_EQ(sources.files[1].text, "one.txt\tPierwszy\tAla\n");
    const std::string& text = sources.files[0].text;
    // Name line, ten rows, a blank line, name line, ten rows.
    EXPECT_EQ(text.size(), 2 * (10 * 11) + std::string("= Belka\n\n= Kwadrat\n").size());
    EXPECT_EQ(text.rfind("= Belka\n", 0), 0u);
    EXPECT_NE(text.find("\n\n= Kwadrat\n"), std::string::npos);
    EXPECT_EQ(text.find("\n\n\n"), std::string::npos);
}

// The committed sources are exactly what the generator writes: nobody edited
// them by hand, and a change to the generator shows up here until they are
// made again with `tavora-boardgen content/packages`.
TEST(GenerateSources, CommittedPackageSourcesAreWhatTheGeneratorWrites) {
    const Sources sources = generateSources(shippedPackages());
    ASSERT_TRUE(sources.error.empty()) << sources.error;
    const QDir folder(QStringLiteral(TAVORA_SOURCE_DIR "/content/packages"));
    for (const SourceFile& source : sources.files) {
        QFile file(folder.filePath(QString::fromStdString(source.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << source.name;
        EXPECT_TRUE(file.readAll().toStdString() == source.text) << source.name << " differs";
    }
}

}  // namespace
}  // namespace tavora::boardgen
