/*
 * Fills one live feed row from an ItemLive entry and answers what the row shows. The static table
 * names the widgets and roles; BuildRow creates the widgets from it and the constructor binds them
 * to the members, so both must happen before Init. Init parses the entry's time with readTime,
 * compares it with the injected clock and picks the result or in-play icon. The state lives mostly
 * in the widgets themselves: the role getters and result() read it back, while the setters skip
 * writes that change nothing.
 */
#include "realtime/live_item.h"

#include "platform/clock.h"
#include "platform/format.h"
#include "platform/widgets.h"

#include <QDateTime>
#include <QTimeZone>
#include <stdexcept>

namespace md {

namespace {

// Digits at [at, at + n) as a number; -1 when any is not a digit or the text is too short.
int digits(const std::string& s, size_t at, size_t n) {
    // The length is checked before any character is read, so callers may pass a position at or
    // past the end.
    if (at + n > s.size()) return -1;
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

QString nonEmptyOr(const std::string& text, const char* fallback) {
    return text.empty() ? QString::fromLatin1(fallback) : QString::fromStdString(text);
}

}  // namespace

using K = Widget::Kind;
using W = ScreenWidget<LiveItem>;

// A lambda run once at start-up, because the roles are assigned after the widget list is built.
// "spriteDangDa/Xoay" has no member pointer; rotation() reaches it by its position under its
// parent.
const ScreenTable<LiveItem> LiveItem::table = [] {
    ScreenTable<LiveItem> t{"LiveItem",
                            {
                                {"sprBg", K::Sprite, &LiveItem::sprBg},
                                {"lblTran", K::Label, &LiveItem::lblTran},
                                {"lblNgayGiai", K::Label, &LiveItem::lblNgayGiai},
                                {"lblTiLe", K::Label, &LiveItem::lblTiLe},
                                {"lblChon", K::Label, &LiveItem::lblChon},
                                {"SpriteKetQua", K::Sprite, &LiveItem::SpriteKetQua},
                                W{"spriteMoiNhat", K::Sprite, &LiveItem::spriteMoiNhat}.startHidden(),
                                // The in-play icon; its first child rotates while the match is on.
                                {"spriteDangDa", K::Sprite, &LiveItem::spriteDangDa},
                                W{"spriteDangDa/Xoay", K::Sprite}.startDisabled(),
                            }};
    // What the view reads of each entry.
    t.roles = {
        rowRole<LiveItem>("shown", &LiveItem::rowShown),
        rowRole<LiveItem>("background", &LiveItem::background),
        rowRole<LiveItem>("newest", &LiveItem::newest),
        rowRole<LiveItem>("settled", &LiveItem::settled),
        rowRole<LiveItem>("result", &LiveItem::resultIcon),
        rowRole<LiveItem>("inPlay", &LiveItem::inPlay),
        rowRole<LiveItem>("turning", &LiveItem::turning),
        rowRole<LiveItem>("match", &LiveItem::match),
        rowRole<LiveItem>("dateLeague", &LiveItem::dateLeague),
        rowRole<LiveItem>("odds", &LiveItem::odds),
        rowRole<LiveItem>("pick", &LiveItem::pick),
    };
    return t;
}();

Widget* LiveItem::BuildRow(Widget* parent) { return buildRow(table, parent); }

// The clock is kept by reference, so it must outlive the item.
LiveItem::LiveItem(Widget* row, const IClock& clock) : row_(row), clock_(clock) { bindRow(table, *this, row); }

// Only the role is compared, so a col* value changed later is not painted until the role changes.
void LiveItem::setShade(Shade shade) {
    if (shade == shade_) return;
    shade_ = shade;
    sprBg->setColor(shade == Shade::Chan ? colChan : shade == Shade::Le ? colLe : colDangDa);
    row_->rowChanged();
}

// The marker's own visibility is the remembered state. Init hides it, so a row that is still the
// newest needs setNewest(true) again after each Init.
void LiveItem::setNewest(bool newest) {
    if (spriteMoiNhat->visible() == newest) return;
    spriteMoiNhat->setVisible(newest);
    row_->rowChanged();
}

// Relies on the rotating widget being the first child of spriteDangDa; Init uses the result
// without a null check.
Widget* LiveItem::rotation() const { return spriteDangDa->childAt(0); }

// Reads left to right, with `at` on the first unread character; leftover or out-of-range text
// gives nullopt, never a partial time. The offset is returned rather than applied, so Init can
// tell a text without a zone from one that names UTC.
std::optional<LiveItem::LiveTime> LiveItem::readTime(const std::string& raw) {
    // "yyyy-MM-ddTHH:mm[:ss[.f...]]" with a space or a T, then nothing, "Z", "±HH:MM", "±HHMM" or "±HH".
    size_t b = 0, e = raw.size();
    while (b < e && raw[b] == ' ') ++b;
    while (e > b && raw[e - 1] == ' ') --e;
    const std::string s = raw.substr(b, e - b);
    // Sixteen characters reach the end of the minutes, so the fixed positions below are safe to
    // index.
    if (s.size() < 16 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != ' ' && s[10] != 't') || s[13] != ':')
        return std::nullopt;
    const int y = digits(s, 0, 4), mo = digits(s, 5, 2), d = digits(s, 8, 2), h = digits(s, 11, 2), mi = digits(s, 14, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0) return std::nullopt;
    size_t at = 16;
    int sec = 0, ms = 0;
    if (at < s.size() && s[at] == ':') {
        sec = digits(s, at + 1, 2);
        if (sec < 0) return std::nullopt;
        at += 3;
        if (at < s.size() && (s[at] == '.' || s[at] == ',')) {
            ++at;
            int places = 0;
            while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
                // Digits past the third are consumed but dropped: ".1234567" gives 123 ms.
                if (places < 3) ms = ms * 10 + (s[at] - '0');
                ++places;
                ++at;
            }
            if (places == 0) return std::nullopt;
            // Short fractions are scaled up to milliseconds: ".5" goes 5, 50, 500.
            for (int p = places; p < 3; ++p) ms *= 10;
        }
    }
    LiveTime t{QDate(y, mo, d), QTime(h, mi, sec, ms), std::nullopt};
    // Catches digits that form no real date or time, such as 30 February or hour 24.
    if (!t.date.isValid() || !t.time.isValid()) return std::nullopt;
    if (at == s.size()) return t;
    if ((s[at] == 'Z' || s[at] == 'z') && at + 1 == s.size()) {
        t.offsetSeconds = 0;
        return t;
    }
    if (s[at] != '+' && s[at] != '-') return std::nullopt;
    const int sign = s[at] == '-' ? -1 : 1;
    const std::string zone = s.substr(at + 1);
    // oh stays -1 when the zone has none of the accepted lengths, which the range check then
    // rejects.
    int oh = -1, om = 0;
    if (zone.size() == 2) oh = digits(zone, 0, 2);
    else if (zone.size() == 4) oh = digits(zone, 0, 2), om = digits(zone, 2, 2);
    else if (zone.size() == 5 && zone[2] == ':') oh = digits(zone, 0, 2), om = digits(zone, 3, 2);
    // UTC offsets run from -14:00 to +14:00.
    if (oh < 0 || om < 0 || om > 59 || oh * 60 + om > 14 * 60) return std::nullopt;
    // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
    t.offsetSeconds = sign * (oh * 3600 + om * 60);
    return t;
}

QString LiveItem::predictionText(const std::string& content) {
    if (content.empty()) return QStringLiteral("...");
    QString text = QString::fromStdString(content);
    // The feed's line breaks, in both forms servers write them.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Runs after the pair replacement; the other way round, each CR LF would become two line
    // breaks.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void LiveItem::Init(const ItemLive& entry, Widget* scroll) {
    Item = entry;
    lblTran->setText(QString::fromStdString(entry.home_team) + QStringLiteral(" vs ") + QString::fromStdString(entry.guest_team));

    const std::optional<LiveTime> when = readTime(entry.action_time);
    const QTimeZone zone = clock_.zone();
    if (when) {
        // Shown in the device's time; a time without a zone is UTC.
        const QDateTime instant(when->date, when->time, QTimeZone(when->offsetSeconds.value_or(0)));
        // With a device at +07:00, "2024-05-01T18:30Z" is shown as "01:30 02/05", followed by the
        // league.
        lblNgayGiai->setText(formatDateTime(instant.toTimeZone(zone), u"HH:mm dd/MM") + QStringLiteral(" - ") +
                             QString::fromStdString(entry.name));
    }
    lblTiLe->setText(predictionText(entry.content));
    lblChon->setText(nonEmptyOr(entry.team_prediction, "..."));

    // A row can be filled again, so both icons are first put into a known state and the branches
    // change what differs.
    SpriteKetQua->show();
    spriteDangDa->hide();
    if (when) {
        // Compared on the device's wall clock: a time with a zone is moved into the device's zone,
        // one without is taken as it is written.
        QDate date = when->date;
        QTime time = when->time;
        if (when->offsetSeconds) {
            // The shift can cross midnight, so date and time are both taken from the result:
            // 20:00+02:00 is 01:00 the next day at +07:00.
            const QDateTime local = QDateTime(date, time, QTimeZone(*when->offsetSeconds)).toTimeZone(zone);
            date = local.date();
            time = local.time();
        }
        const QDateTime nowLocal = clock_.now().toTimeZone(zone);
        // Both sides are labelled UTC just to compare their written digits, free of daylight
        // saving jumps.
        const QDateTime wall(date, time, QTimeZone::utc());
        const QDateTime nowWall(nowLocal.date(), nowLocal.time(), QTimeZone::utc());
        // Strictly earlier: a match starting at this very moment still takes the branch with the
        // still icon.
        if (wall < nowWall) {
            switch (entry.score) {
            case 1: SpriteKetQua->setSprite(QStringLiteral("win")); break;
            case 2: SpriteKetQua->setSprite(QStringLiteral("Lost")); break;
            case 3: SpriteKetQua->setSprite(QStringLiteral("draw")); break;
            // Started but without a known score: the turning icon stands in for the result.
            default:
                SpriteKetQua->hide();
                spriteDangDa->show();
                rotation()->setEnabled(true);
            }
        } else {
            SpriteKetQua->hide();
            spriteDangDa->show();
            rotation()->setEnabled(false);
        }
    } else {
        // No readable time: neither a result nor a match state can be claimed.
        SpriteKetQua->hide();
        rotation()->setEnabled(false);
    }
    // An entry with another status is still filled in completely; only its row is hidden.
    row_->setVisible(entry.status == 1);
    spriteMoiNhat->hide();
    row_->setDragTarget(scroll);
    row_->rowChanged();
}

int LiveItem::result() const {
    // Checked first because a hidden icon keeps the sprite name of an earlier Init. The names
    // compared below must match those Init sets, including the capital in "Lost".
    if (!SpriteKetQua->visible()) return 0;
    const QString& name = SpriteKetQua->sprite();
    if (name == QStringLiteral("win")) return 1;
    if (name == QStringLiteral("Lost")) return 2;
    if (name == QStringLiteral("draw")) return 3;
    return 0;
}

}  // namespace md
