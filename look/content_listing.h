#pragma once

#include <QString>
#include <future>

#include "data/package_file.h"
#include "look/archive_info.h"
#include "model/appearance_state.h"

// The lists start-up makes of the program folder's content: the skins, the
// piece sets and the packages. Making them depends on nothing but the
// folder, so the program makes them on a thread of its own while it builds
// its windows, and start-up takes them, and tells of what they found, in
// its usual order.
namespace tavora {

struct ContentListing {
    QString programFolder;  // the folder listed, with a trailing '/'
    // The built-in rows come without their previews: those depend on the
    // screen, and the program adds them.
    ArchiveListing<SkinInfo> skins;
    ArchiveListing<PieceSetInfo> pieceSets;
    PackageListing packages;
};

// Lists the program folder's "Skins/", "Puzzles/" and "Zestawy/".
ContentListing listContent(const QString& programFolder);

// The lists of one folder, made on a thread of their own from the moment
// they are asked for.
class ContentListingAhead {
public:
    ContentListingAhead() = default;
    // Starts listing `programFolder` on a thread of its own. Going, it
    // waits for the thread if it still runs (as a future of std::async does).
    explicit ContentListingAhead(const QString& programFolder);

    // The lists of `programFolder`: those made ahead, when they are of that
    // folder and not taken yet; otherwise made now.
    ContentListing take(const QString& programFolder);

private:
    QString m_folder;
    std::future<ContentListing> m_listing;
};

}  // namespace tavora
