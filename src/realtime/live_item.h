#pragma once
// One row of the live feed: the match, its time and league, the prediction and the pick, and the
// state icon (still to come, in play, or settled as a win, a loss or a draw).
#include "core/screen.h"
#include "realtime/item_live.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace md {

class IClock;
class Widget;

class LiveItem {
public:
    LiveItem(Widget* row, const IClock& clock);

    Widget* lblTran = nullptr;        // home vs away
    Widget* lblNgayGiai = nullptr;    // time and league
    Widget* lblTiLe = nullptr;        // prediction text
    Widget* lblChon = nullptr;        // the pick
    Widget* SpriteKetQua = nullptr;   // result icon: "win", "Lost", "draw"
    Widget* spriteMoiNhat = nullptr;  // marker of the newest shown row
    Widget* spriteDangDa = nullptr;   // in-play icon; its first child rotates while the match is on
    Widget* sprBg = nullptr;          // background
    QColor colChan;                   // every second row counted back from the newest
    QColor colLe;                     // the other rows
    QColor colDangDa;                 // the newest shown row
    ItemLive Item;

    void Init(const ItemLive& entry, Widget* scroll);
    // The background by role; the colour is written only when the role changes.
    enum class Shade { Unset, Chan, Le, DangDa };
    void setShade(Shade shade);
    Shade shade() const { return shade_; }
    // The marker of the newest shown row.
    void setNewest(bool newest);
    bool shown() const { return Item.status == 1; }
    // The settled result the row's icon shows: 1 win, 2 lost, 3 draw; 0 while not settled.
    int result() const;
    Widget* row() const { return row_; }
    // The rotating child of the in-play icon; enabled while it turns.
    Widget* rotation() const;

    // What the feed's view shows of the entry (its roles).
    bool rowShown() const { return row_->visible(); }
    QColor background() const { return sprBg->color(); }
    bool newest() const { return spriteMoiNhat->visible(); }
    bool settled() const { return SpriteKetQua->visible(); }
    QString resultIcon() const { return SpriteKetQua->sprite(); }
    bool inPlay() const { return spriteDangDa->visible(); }
    bool turning() const { return spriteDangDa->visible() && rotation()->enabled(); }
    QString match() const { return lblTran->text(); }
    QString dateLeague() const { return lblNgayGiai->text(); }
    QString odds() const { return lblTiLe->text(); }
    QString pick() const { return lblChon->text(); }

    // The row's widgets, built whole before the row joins `parent`.
    static Widget* BuildRow(Widget* parent);
    static const ScreenTable<LiveItem> table;

    // A feed time: date and time as written, and the offset from UTC when the text names one
    // ("Z", "+07:00", "+0700").
    struct LiveTime {
        QDate date;
        QTime time;
        std::optional<int> offsetSeconds;
    };
    static std::optional<LiveTime> readTime(const std::string& text);
    // The prediction text as shown: "..." when empty, line breaks for "rn" and for CR/LF pairs.
    static QString predictionText(const std::string& content);

private:
    Widget* row_ = nullptr;
    const IClock& clock_;
    Shade shade_ = Shade::Unset;
};

}  // namespace md
