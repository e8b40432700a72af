// Any bytes as the picture feed's manifest: what it lists must be safe to fetch and to name files.

#include "fuzz_support.h"

#include "pictures/feed_manifest.h"
#include "pictures/picture_files.h"

#include <QUrl>

using namespace morrowick;
using namespace morrowick::fuzz;

namespace {

// A manifest served over https: everything it lists resolves to https.
bool isHttps(const QUrl &url) { return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty(); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto decoded = FeedManifest::decode(bytesOf(data, size));
    const auto *manifest = std::get_if<FeedManifest>(&decoded);
    if (!manifest) return 0;
    const QUrl feedBase = FeedManifest::feedBase(QUrl(QStringLiteral("https://pictures.example/feed/manifest.json")));
    for (const PuzzlePicture &picture : FeedManifest::feedPictures(*manifest, feedBase)) {
        require(picture.remote.has_value(), "a feed picture without its addresses");
        require(isHttps(picture.remote->fullURL), "a picture address outside https");
        require(isHttps(picture.remote->thumbURL), "a thumbnail address outside https");
        // The id names cache files.
        require(FeedManifest::isValidItemId(picture.remote->id), "a picture id that is not valid");
        require(isPlainFileName(picture.remote->id), "a picture id that is no plain file name");
    }
    (void)FeedManifest::feedCategories(*manifest);
    return 0;
}
