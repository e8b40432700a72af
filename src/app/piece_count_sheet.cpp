/*
 * Asks how many pieces a picture is to be cut into, offering a tile per option with what the
 * player has done at that count. The chosen count is the sheet's central state: a click on a tile
 * changes it, and a single refresh then rewrites the tiles' statuses and the main button from the
 * progress store. Changes to saved puzzles, to finished records or to the relax switch lead to the
 * same refresh, so the sheet stays right while open. Starting and removing are only requested
 * through signals, for the owner to carry out. The static helpers turn progress into choices and
 * texts without touching any widget.
 */
#include "app/piece_count_sheet.h"
#include "presentation/presentation_keys.h"
#include "app/app_keys.h"

#include "app/gallery_rules.h"
#include "app/heart_button.h"
#include "texts/localized.h"
#include "pictures/piece_count_option.h"
#include "platform/user_defaults.h"
#include "presentation/clock_text.h"
#include "presentation/palette.h"
#include "presentation/picture_thumb.h"
#include "presentation/primary_button_style.h"
#include "presentation/settings_controls.h"
#include "presentation/settings_view.h"
#include "presentation/text_button.h"
#include "progress/progress_store.h"
#include "progress/puzzle_key.h"
#include "ui/adaptive_grid.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/rounded_rect.h"
#include "ui/sheet_host.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace morrowick {

namespace {


QFont countFont() { return Fonts::font(22, QFont::Black); }
QFont nameFont() { return Fonts::font(11, QFont::DemiBold); }
QFont statusFont() { return Fonts::font(10); }

} // namespace

// The name is kept as a bare pointer and translated again at each paint and language change, so
// the string has to outlive the tile.
PieceCountTile::PieceCountTile(int count, const char *name, QWidget *parent)
    : PlainButton(parent), m_count(count), m_name(name) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(QString::number(count) + QStringLiteral(" ") + localized(name, "piece count"));
}

void PieceCountTile::setState(bool selected, const QString &status) {
    // A refresh calls this on each tile whatever has changed; the test spares a repaint where the
    // tile would look the same.
    if (selected == m_selected && status == m_status) return;
    m_selected = selected;
    m_status = status;
    update();
}

QSize PieceCountTile::sizeHint() const {
    // Three lines of text, two gaps of 2 and a padding of 8 at top and bottom, the same numbers
    // paintFace() steps through. The status line is counted even when there is none, so tiles keep
    // one height.
    const double height = QFontMetricsF(countFont()).height() + QFontMetricsF(nameFont()).height() +
                          QFontMetricsF(statusFont()).height() + 2 * 2 + 2 * 8;
    return {120, static_cast<int>(std::ceil(height))};
}

QSize PieceCountTile::minimumSizeHint() const { return {60, sizeHint().height()}; }

void PieceCountTile::paintFace(QPainter &painter) {
    // Half the outline's width of 1.5 is taken off each side, so the stroke is not cut at the
    // widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const QPainterPath shape = roundedRectPath(box, 12);
    painter.fillPath(shape, m_selected ? Palette::orange() : Palette::cream());
    painter.setPen(QPen(Palette::withOpacity(Palette::woodDark(), 0.6), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    const QColor ink = m_selected ? QColor(Qt::white) : Palette::brown();
    const double countHeight = QFontMetricsF(countFont()).height();
    const double nameHeight = QFontMetricsF(nameFont()).height();
    const double statusHeight = QFontMetricsF(statusFont()).height();
    double y = 8;
    painter.setPen(ink);
    painter.setFont(countFont());
    painter.drawText(QRectF(0, y, width(), countHeight), Qt::AlignCenter, localizedFormat("%1", {qint64(m_count)}));
    y += countHeight + 2;
    painter.setFont(nameFont());
    painter.drawText(QRectF(0, y, width(), nameHeight), Qt::AlignCenter, localized(m_name, "piece count"));
    y += nameHeight + 2;
    painter.setFont(statusFont());
    // Multiplied rather than set, so that an opacity already on the painter is kept. It applies to
    // what is drawn afterwards, which is why the status comes last.
    painter.setOpacity(painter.opacity() * 0.85);
    painter.drawText(QRectF(0, y, width(), statusHeight), Qt::AlignCenter | Qt::TextSingleLine, m_status);
}

QPainterPath PieceCountTile::focusShape() const { return roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), 12); }

void PieceCountTile::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(QString::number(m_count) + QStringLiteral(" ") + localized(m_name, "piece count"));
        update();
    }
    PlainButton::changeEvent(event);
}

// Chooses the count the sheet opens on. A saved puzzle of this picture comes first, and with
// several the earliest in the options' order wins. Next is the last count used, on any picture,
// provided it is still among the options; a stored value that no option matches is passed over and
// 48 is the answer.
int PieceCountSheet::defaultCount(const SnapshotMap &snapshots, const QString &pictureId, std::optional<qint64> lastCount) {
    const auto &options = PieceCountOption::all();
    for (const PieceCountOption &option : options)
        if (snapshots.contains(PuzzleKey::storageKey(pictureId, option.count))) return option.count;
    if (lastCount && std::any_of(options.begin(), options.end(), [&](const auto &o) { return o.count == *lastCount; }))
        return static_cast<int>(*lastCount);
    return 48;
}

// An empty result means there is no saved puzzle at this count, which callers treat differently
// from a saved one with a share of 0.
std::optional<double> PieceCountSheet::resumeFraction(const SnapshotMap &snapshots, const QString &pictureId, int count) {
    const auto found = snapshots.constFind(PuzzleKey::storageKey(pictureId, count));
    if (found == snapshots.cend()) return std::nullopt;
    return placedShare(*found);
}

// With relax on, the stars and the time are left out whatever the record holds; otherwise three
// stars read "★3 · " and then the best time.
QString PieceCountSheet::recordLine(const CompletionRecord &record, bool relax) {
    if (relax) return localized("Finished");
    return QStringLiteral("★") + QString::number(record.bestStars) + QStringLiteral(" · ") + clockText(record.bestSeconds);
}

QString PieceCountSheet::mainButtonLabel(const std::optional<double> &fraction) {
    if (!fraction) return localized("Start");
    // Rounded down, so a nearly finished puzzle does not claim 100%: a share of 0.996 shows 99. A
    // share of 0 still reads as Resume, since a saved puzzle exists.
    return localizedFormat("Resume · %1%%", {qint64(std::floor(*fraction * 100))});
}

// Empty for a picture with no remote details, and the sheet then makes no label. Joining a list
// keeps the separator out when only the credit or only the licence is known.
QString PieceCountSheet::creditLine(const PuzzlePicture &picture) {
    if (!picture.remote) return {};
    QStringList parts;
    if (picture.remote->credit) parts << localizedFormat("Credit: %1", {*picture.remote->credit});
    if (picture.remote->license) parts << *picture.remote->license;
    return parts.join(QStringLiteral(" · "));
}

// The progress store and the defaults are held by reference and must outlive the sheet. The
// question, the tiles' statuses and the main button have no text until the refresh that ends the
// constructor, so that call has to come after those widgets are made and the count is set.
PieceCountSheet::PieceCountSheet(const PuzzlePicture &picture, ProgressStore &progress, UserDefaults &defaults,
                                 QWidget *parent)
    : WoodBackground(defaults, parent),
      m_picture(picture),
      m_progress(progress),
      m_defaults(defaults),
      m_title(new LinesLabel(picture.displayTitle(), 2, this)),
      m_heart(new HeartButton(picture.id, progress, this)),
      m_close(new SymbolButton(QStringLiteral("xmark.circle.fill"), 26, Palette::withOpacity(Palette::brown(), 0.5), nullptr,
                               this)),
      m_thumb(new PictureThumb(picture, this)),
      m_question(new LinesLabel(QString(), 0, this)),
      m_start(new QPushButton(this)) {
    auto *body = new QVBoxLayout(this);
    body->setContentsMargins(20, 20, 20, 20);
    body->setSpacing(16);

    auto *header = new QHBoxLayout;
    m_title->setFont(Fonts::font(22, QFont::Black));
    m_title->setColor(Palette::brown());
    // A long title wraps onto a second line rather than being cut.
    header->addWidget(m_title, 1);
    header->addWidget(m_heart, 0, Qt::AlignVCenter);
    header->addWidget(m_close, 0, Qt::AlignVCenter);
    body->addLayout(header);

    m_thumb->setAspectRatio(4.0 / 3.0);
    m_thumb->setCornerRadius(12);
    m_thumb->setOutline(Palette::woodDark(), 2);
    // The picture's height must come from the layout's leftover space. With the vertical policy
    // ignored and the only stretch in the column, it gives way so that the controls below keep
    // their full height.
    m_thumb->setHeightFollowsWidth(false);
    m_thumb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    body->addWidget(m_thumb, 1);

    if (const QString credit = creditLine(picture); !credit.isEmpty()) {
        m_credit = new LinesLabel(credit, 2, this);
        m_credit->setFont(Fonts::font(11));
        m_credit->setColor(Palette::withOpacity(Palette::brown(), 0.7));
        m_credit->setAlignment(Qt::AlignHCenter);
        body->addWidget(m_credit);
    }

    m_question->setFont(Fonts::font(15, QFont::Bold));
    m_question->setColor(Palette::withOpacity(Palette::brown(), 0.8));
    m_question->setAlignment(Qt::AlignHCenter);
    body->addWidget(m_question);

    auto *options = new QWidget(this);
    auto *grid = new AdaptiveGridLayout(120, 0, 8, options);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setRowSpacing(8);
    for (const PieceCountOption &option : PieceCountOption::all()) {
        auto *tile = new PieceCountTile(option.count, option.name, options);
        // The count is copied into the handler, so it does not depend on the loop's variable.
        connect(tile, &QAbstractButton::clicked, this, [this, count = option.count] { setCount(count); });
        grid->addWidget(tile);
        m_tiles.append(tile);
    }
    // The sheet's width is fixed, and so the grid's rows: the picture takes what is left.
    options->setFixedHeight(grid->heightForWidth(sheetSize.width() - 40));
    body->addWidget(options);

    PrimaryButtonStyle::apply(m_start);
    m_start->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_start, &QPushButton::clicked, this, &PieceCountSheet::start);
    body->addWidget(m_start);

    // Only the player's own photos can be removed. For other pictures these widgets are never made
    // and their pointers stay null, which later code has to check.
    if (isOwnPhotosCategory(picture.category)) {
        const QColor red(0xD7, 0x3A, 0x2F);
        m_remove = new TextButton(localized("Remove this photo"), Fonts::font(13), red, this);
        body->addWidget(m_remove, 0, Qt::AlignHCenter);
        // Nothing goes on one click: the sheet asks first, saying what goes with the photo.
        m_removal = new QWidget(this);
        auto *question = new QVBoxLayout(m_removal);
        question->setContentsMargins(0, 0, 0, 0);
        question->setSpacing(4);
        m_removalText = new LinesLabel(removalText(), 0, m_removal);
        m_removalText->setFont(Fonts::font(13));
        m_removalText->setColor(Palette::brown());
        m_removalText->setAlignment(Qt::AlignHCenter);
        question->addWidget(m_removalText);
        auto *choices = new QHBoxLayout;
        choices->setSpacing(24);
        m_keep = new TextButton(localized("Keep it"), Fonts::font(13, QFont::Bold), Palette::brown(), m_removal);
        m_confirmRemove = new TextButton(localized("Remove"), Fonts::font(13, QFont::Bold), red, m_removal);
        choices->addStretch(1);
        choices->addWidget(m_keep);
        choices->addWidget(m_confirmRemove);
        choices->addStretch(1);
        question->addLayout(choices);
        // The link and the question take turns: exactly one of them is shown, and "Keep it" goes
        // back to the link.
        m_removal->hide();
        body->addWidget(m_removal);
        connect(m_remove, &QAbstractButton::clicked, this, [this] {
            m_remove->hide();
            m_removal->show();
        });
        connect(m_keep, &QAbstractButton::clicked, this, [this] {
            m_removal->hide();
            m_remove->show();
        });
        // The sheet deletes nothing itself; it only passes the confirmed wish on.
        connect(m_confirmRemove, &QAbstractButton::clicked, this, &PieceCountSheet::removeRequested);
    }

    connect(m_close, &QAbstractButton::clicked, this, [this] { SheetHost::dismissSheet(this); });
    // Saved puzzles and finished records change separately, and a tile's status depends on both.
    connect(&m_progress, &ProgressStore::snapshotsChanged, this, &PieceCountSheet::refresh);
    connect(&m_progress, &ProgressStore::completionsChanged, this, &PieceCountSheet::refresh);
    m_defaults.follow(PresentationKeys::relax, this, [this] { refresh(); });
    // The sheet opens on the count it suggests.
    m_count = defaultCount(m_progress.snapshots(), m_picture.id, m_defaults.integer(AppKeys::lastPieceCount));
    refresh();
}

bool PieceCountSheet::relax() const { return m_defaults.value(PresentationKeys::relax); }

// The choice is not stored here, so looking through the counts and closing the sheet leaves the
// remembered count alone.
void PieceCountSheet::setCount(int count) {
    m_count = count;
    refresh();
}

// Rewrites whatever depends on the progress, the relax switch, the chosen count or the language.
// It can be called at any time after construction and as often as needed, as it only reads the
// stores.
void PieceCountSheet::refresh() {
    m_question->setText(localized("How many pieces?"));
    const bool relaxed = relax();
    for (PieceCountTile *tile : m_tiles) {
        const int count = tile->count();
        const auto record = m_progress.completions().constFind(PuzzleKey::storageKey(m_picture.id, count));
        // A single space stands for no status: the tile has room for the line in any case.
        QString status = QStringLiteral(" ");
        // A finished record outranks a saved puzzle on the tile. The main button looks at the
        // saved puzzle alone, so a count finished once and begun again shows its record on the
        // tile and Resume on the button.
        if (record != m_progress.completions().cend())
            status = recordLine(*record, relaxed);
        else if (resumeFraction(m_progress.snapshots(), m_picture.id, count))
            status = localized("In progress");
        tile->setState(count == m_count, status);
    }
    m_start->setText(mainButtonLabel(resumeFraction(m_progress.snapshots(), m_picture.id, m_count)));
}

QString PieceCountSheet::removalText() {
    return localized("Remove this photo from the game? Its saved puzzles and its finished records go with it.");
}

void PieceCountSheet::start() {
    // Stored before the signal, so whatever the signal sets off already finds the new count, and
    // the next picture without a saved puzzle suggests it.
    m_defaults.setInteger(AppKeys::lastPieceCount, m_count);
    emit startRequested(m_count);
}

void PieceCountSheet::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        m_title->setText(m_picture.displayTitle());
        // The credit and the removal widgets exist only for some pictures, hence the null checks.
        if (m_credit) m_credit->setText(creditLine(m_picture));
        if (m_remove) m_remove->setText(localized("Remove this photo"));
        // The text and its two buttons are made together, so one check covers all three.
        if (m_removalText) {
            m_removalText->setText(removalText());
            m_keep->setText(localized("Keep it"));
            m_confirmRemove->setText(localized("Remove"));
        }
        // Brings the question, the statuses and the main button into the new language; the tiles
        // translate their own names when the event reaches them.
        refresh();
    }
    WoodBackground::changeEvent(event);
}

} // namespace morrowick
