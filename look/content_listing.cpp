/*
 * Builds the skin, piece-set and package lists of one program folder. The constructor can start
 * that work early on a std::async thread, and take() hands the early result over only once and
 * only for the same folder.
 */
#include "look/content_listing.h"

#include <QLatin1String>
#include <utility>

#include "look/piece_set_info.h"
#include "look/skin_info.h"

namespace tavora {

ContentListing listContent(const QString& programFolder) {
    ContentListing listing;
    listing.programFolder = programFolder;
    listing.skins = listSkins(programFolder + QLatin1String(kSkinsFolder), QByteArray());
    listing.pieceSets =
        listPieceSets(programFolder + QLatin1String(kPieceSetsFolder), QByteArray());
    listing.packages = listPackages(programFolder);
    return listing;
}

ContentListingAhead::ContentListingAhead(const QString& programFolder)
    : m_folder(programFolder),
      m_listing(
          std::async(std::launch::async, [programFolder] { return listContent(programFolder); })) {}

ContentListing ContentListingAhead::take(const QString& programFolder) {
    // get() leaves the future invalid, so a second take(), a default-constructed object or another
    // folder lists afresh on the calling thread.
    if (m_listing.valid() && programFolder == m_folder) {
        return m_listing.get();
    }
    return listContent(programFolder);
}

}  // namespace tavora
