#pragma once

#include "pictures/picture_records.h"
#include "platform/share.h"
#include "presentation/plain_button.h"

#include <functional>
#include <optional>

class QMenu;

namespace morrowick {

// "I finished <title> (<pieces> pieces) in Morrowick. It is free, with no ads: <the game's page>",
// in the language chosen in the game. The title is shown as it is, never looked up.
[[nodiscard]] QString shareMessage(const PuzzlePicture &picture, qint64 pieces);

// What sharing the picture hands on: its image file, its title as subject and the message; none
// when the picture has no file now.
[[nodiscard]] std::optional<ShareItem> shareItem(const PuzzlePicture &picture, qint64 pieces);

// The share button of a finished picture: a small round icon (compact, 26 x 26) or the label
// "Share" with its icon in the font and colour of the place that shows it. A click offers the
// desktop's ways of sharing: copy the picture, copy the message, save a copy, send by e-mail.
// A picture with no image file shows no button and takes no room.
class ShareFinished : public PlainButton {
    Q_OBJECT

public:
    // Asked for the file to save a copy to, given a suggested path; empty when the player cancels.
    using SaveLocation = std::function<QString(QWidget *parent, const QString &suggested)>;

    ShareFinished(const PuzzlePicture &picture, qint64 pieces, bool compact, QWidget *parent = nullptr);

    [[nodiscard]] bool hasFile() const { return m_item.has_value(); }
    [[nodiscard]] const std::optional<ShareItem> &item() const { return m_item; }
    [[nodiscard]] bool isCompact() const { return m_compact; }

    // The menu of ways to share, made afresh; a click pops it up under the button.
    [[nodiscard]] QMenu *makeMenu();
    void setSaveLocation(SaveLocation chooser);

    // Never shown without a file.
    void setVisible(bool visible) override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int compactSide = 26;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void openMenu();
    void saveCopy();
    void complain(const QString &text);
    [[nodiscard]] qreal symbolSize() const;

    PuzzlePicture m_picture;
    qint64 m_pieces;
    bool m_compact;
    std::optional<ShareItem> m_item;
    SaveLocation m_saveLocation;
};

} // namespace morrowick
