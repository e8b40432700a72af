/*
 * Keeps one table of facts per table look and answers questions about a look from it: raw text,
 * label, colours and texture. The accessors index the table through facts, while the way back from
 * text walks allTableLooks and compares raw values. Text from the settings goes through that
 * search and then a fallback to oak, so storedTableLook always yields a look that has a row.
 */
#include "presentation/table_look.h"
#include "presentation/presentation_keys.h"

#include "texts/localized.h"
#include "platform/user_defaults.h"
#include "presentation/palette.h"

#include <QCoreApplication>

namespace morrowick {

namespace {

struct LookFacts {
    const char *raw;
    const char *label;
    QColor top, bottom, grain;
    TableTexture texture;
};

const LookFacts &facts(TableLook look) {
    // Rows must stand in the enum's order, since the look's number is the index: TableLook::linen
    // is 2 and takes the third row. A new look needs a row here, an entry in allTableLooks and
    // larger array sizes. The table is built on the first call and kept, so the returned reference
    // stays valid.
    static const std::array<LookFacts, 5> table{{
        {"oak", QT_TRANSLATE_NOOP("Morrowick", "Oak"), Palette::woodLight(), Palette::woodMid(), Palette::woodDark(),
         TableTexture::woodGrain},
        {"maple", QT_TRANSLATE_NOOP("Morrowick", "Maple"), rgbColor(0.96, 0.86, 0.68), rgbColor(0.90, 0.77, 0.57),
         rgbColor(0.70, 0.52, 0.30), TableTexture::woodGrain},
        {"linen", QT_TRANSLATE_NOOP("Morrowick", "Linen"), rgbColor(0.93, 0.89, 0.80), rgbColor(0.88, 0.83, 0.73),
         rgbColor(0.60, 0.52, 0.40), TableTexture::weave},
        {"sage", QT_TRANSLATE_NOOP("Morrowick", "Sage"), rgbColor(0.62, 0.74, 0.60), rgbColor(0.50, 0.64, 0.50),
         rgbColor(0.28, 0.42, 0.30), TableTexture::speckles},
        {"sky", QT_TRANSLATE_NOOP("Morrowick", "Sky"), rgbColor(0.72, 0.80, 0.88), rgbColor(0.60, 0.70, 0.82),
         rgbColor(0.30, 0.40, 0.55), TableTexture::speckles},
    }};
    return table[static_cast<std::size_t>(look)];
}

} // namespace

const std::array<TableLook, 5> &allTableLooks() {
    static constexpr std::array<TableLook, 5> looks{TableLook::oak, TableLook::maple, TableLook::linen,
                                                    TableLook::sage, TableLook::sky};
    return looks;
}

QString toRaw(TableLook look) { return QString::fromLatin1(facts(look).raw); }

std::optional<TableLook> tableLookFromRaw(const QString &raw) {
    for (TableLook look : allTableLooks())
        if (raw == QLatin1String(facts(look).raw)) return look;
    return std::nullopt;
}

TableLook tableLookOrOak(const QString &raw) { return tableLookFromRaw(raw).value_or(TableLook::oak); }

TableLook storedTableLook(const UserDefaults &defaults) {
    return tableLookOrOak(defaults.value(PresentationKeys::tableLook));
}

// QT_TRANSLATE_NOOP only marks the literal for extraction, so this stays English; tableLookLabel
// does the translating.
const char *tableLookLabelKey(TableLook look) { return facts(look).label; }

QString tableLookLabel(TableLook look) { return localized(facts(look).label); }

QColor tableLookTop(TableLook look) { return facts(look).top; }

QColor tableLookBottom(TableLook look) { return facts(look).bottom; }

QColor tableLookGrain(TableLook look) { return facts(look).grain; }

TableTexture tableLookTexture(TableLook look) { return facts(look).texture; }

} // namespace morrowick
