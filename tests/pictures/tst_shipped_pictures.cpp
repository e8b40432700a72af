/*
 * Compares the facet table and the picture files in the data folder with the built-in catalogue.
 * Ids must agree in both directions, the images must decode, and their shape must fit the
 * orientation given for them. Where the data is not there, the test is skipped instead of failed.
 */
#include "pictures/bundled_facets.h"
#include "pictures/catalogue.h"
#include "pictures/downsampled_image.h"
#include "platform/resources.h"

#include <QDir>
#include <QImageReader>
#include <QTest>

using namespace morrowick;

// Checks the game's own data files against the catalogue, once they are in the build.
class TestShippedPictures : public QObject {
    Q_OBJECT

private slots:
    void facetTableCoversTheCatalogue();
    void everyPictureOpens();
};

void TestShippedPictures::facetTableCoversTheCatalogue() {
    if (Resources::path({}, QStringLiteral("bundled_facets"), QStringLiteral("json")).isEmpty())
        QSKIP("No facet table in the data folder yet");
    const BundledFacets::Table &table = BundledFacets::table();
    // Parsing answers bad JSON with an empty table, so with the file present, emptiness is
    // reported as unreadable.
    QVERIFY2(!table.isEmpty(), "bundled_facets.json does not read");
    QStringList ids;
    for (const PuzzlePicture &picture : builtInPictures()) ids << picture.id;
    for (auto it = table.begin(); it != table.end(); ++it) {
        QVERIFY2(ids.contains(it.key()), qPrintable(it.key()));
        const PictureFacets &facets = it.value();
        // Empty text is allowed and means that no orientation is given.
        QVERIFY2(QStringList({QString(), QStringLiteral("landscape"), QStringLiteral("portrait"),
                              QStringLiteral("square")})
                     .contains(facets.orientation),
                 qPrintable(it.key()));
        // 0 is accepted next to 1 to 5, although no level filter matches it.
        QVERIFY2(facets.difficulty >= 0 && facets.difficulty <= 5, qPrintable(it.key()));
    }
    // The loop above finds table entries without a picture; this one finds pictures without an
    // entry.
    for (const QString &id : ids) QVERIFY2(table.contains(id), qPrintable(id));
}

void TestShippedPictures::everyPictureOpens() {
    if (!QDir(Resources::dataDir() + QStringLiteral("/Pictures")).exists())
        QSKIP("No built-in pictures in the data folder yet");
    for (const PuzzlePicture &picture : builtInPictures()) {
        const std::optional<QString> file = picture.imageURL();
        QVERIFY2(file, qPrintable(picture.id));
        QVERIFY2(downsampledImage(*file, 256), qPrintable(picture.id));
        // The orientation menu must not offer a landscape picture as a portrait one.
        if (picture.facets.orientation.isEmpty()) continue;
        QImageReader reader(*file);
        QSize size = reader.size();
        // size() gives the stored size, before any rotation noted in the file. The bit is set for
        // 90 and 270 degrees alike, so a 4000 x 3000 image with a quarter turn is judged as 3000 x
        // 4000, a portrait.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
        const QString shape = PictureFacets::orientationLabel(size.width(), size.height());
        QVERIFY2(shape == picture.facets.orientation, qPrintable(picture.id + QStringLiteral(" is ") + shape));
    }
}

QTEST_GUILESS_MAIN(TestShippedPictures)
#include "tst_shipped_pictures.moc"
