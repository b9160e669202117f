#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "data/record_file.h"

namespace tavora {

// One list that this copy of the game keeps in memory and stores in a file
// of the data folder, which other copies may write too. It remembers the
// list as the file held it when this copy last read or wrote it; a write
// reads the file again and stores this copy's changes merged into what it
// finds there (see data/progress_merge.h for the rules of each list).
//
// Every file of the data folder that copies share goes through one of these,
// under the one DataFolderLock.
template <typename List>
class SharedFile {
public:
    using Reader = std::function<RecordFileRead(const QString& path, List& into)>;
    using Writer = std::function<bool(const QString& path, const List& list)>;
    using Same = std::function<bool(const List&, const List&)>;

    SharedFile(Reader reader, Writer writer, Same same)
        : m_read(std::move(reader)), m_write(std::move(writer)), m_same(std::move(same)) {}

    // The list as the file held it when this copy last read or wrote it.
    const List& known() const { return m_known; }

    // Reads the file into `into` (at start), which becomes what is known.
    RecordFileRead read(const QString& path, List& into) {
        const RecordFileRead result = m_read(path, into);
        m_known = into;
        return result;
    }

    // To be called with the data folder's lock held. Reads the file again,
    // and merge(known, file, fileWhole) gives the list to store; it is
    // written unless the file holds it already. A damaged file is kept as
    // NAME.bak first (see keepDamagedFile) and is not written over while
    // that fails. Answers the list stored, which is then what is known; on
    // failure nothing changed.
    template <typename Merge>
    std::optional<List> store(const QString& path, Merge&& merge) {
        List file;
        const RecordFileRead read = m_read(path, file);
        if (read.damaged() && !keepDamagedFile(path)) {
            return std::nullopt;
        }
        const bool whole = read.state == RecordFileState::Whole;
        List merged = merge(m_known, file, whole);
        const bool stored =
            whole ? m_same(merged, file) : read.state == RecordFileState::Missing && merged.empty();
        if (!stored && !m_write(path, merged)) {
            return std::nullopt;
        }
        m_known = merged;
        return merged;
    }

private:
    Reader m_read;
    Writer m_write;
    Same m_same;
    List m_known;
};

}  // namespace tavora
