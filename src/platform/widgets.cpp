/*
 * Keeps the widget tree that QML draws, and two list models that present rows to views. RowModel
 * shows a widget's own children, so each change to children_ is wrapped in that model's begin and
 * end calls; batched appends are held back and announced as one range. RecordModel owns plain
 * ListRow records instead and builds widgets for one row only when asked. Setters store a value,
 * emit their signal and, for some, run listeners; taps from a view reach tap() on a widget or
 * act() on a record. Parents own their children through raw pointers, so whatever detaches a
 * widget takes over deleting it.
 */
#include "platform/widgets.h"

#include <QJSEngine>
#include <algorithm>
#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace md {

Widget::Widget(Kind kind, QString name, Widget* parent) : kind_(kind), name_(std::move(name)) {
    // The parent takes ownership here, and its views may hear of the child before this constructor
    // has finished; kind and name are already set by then.
    if (parent) parent->append(this);
    if (kind_ == Kind::Label || kind_ == Kind::Input) color_ = QColor(0, 0, 0, 255);
}

Widget::~Widget() {
    // Children are owned through the vector, not QObject parenthood, so their order is ours. The
    // vector is emptied first: a view that looks this widget up while its children go (a binding
    // woken by a child's destruction) finds no child rather than one already deleted.
    std::vector<Widget*> old;
    old.swap(children_);
    for (Widget* c : old) {
        // Cleared first, so that a child being destroyed cannot reach back into a parent that is
        // itself going away.
        c->parent_ = nullptr;
        delete c;
    }
}

QString Widget::kindName() const {
    switch (kind_) {
    case Kind::Panel: return QStringLiteral("panel");
    case Kind::Label: return QStringLiteral("label");
    case Kind::Button: return QStringLiteral("button");
    case Kind::Toggle: return QStringLiteral("toggle");
    case Kind::Sprite: return QStringLiteral("sprite");
    case Kind::Input: return QStringLiteral("input");
    case Kind::ScrollView: return QStringLiteral("scroll");
    case Kind::Grid: return QStringLiteral("grid");
    case Kind::Texture: return QStringLiteral("texture");
    }
    // Reached only by a value outside the enum. The switch has no default case, so a compiler can
    // point out a newly added kind.
    return {};
}

Widget* Widget::childAt(int i) const { return i >= 0 && i < int(children_.size()) ? children_[size_t(i)] : nullptr; }

int Widget::indexOf(const Widget* child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : int(it - children_.begin());
}

// Looks at the direct children first, then searches each child's subtree in order. With children A
// (holding an X) and X, the direct X wins although A comes earlier. The widget itself is never
// matched.
Widget* Widget::find(const QString& name) const {
    for (Widget* c : children_)
        if (c->name_ == name) return c;
    for (Widget* c : children_)
        if (Widget* found = c->find(name)) return found;
    return nullptr;
}

Widget* exposeToQml(Widget* w) {
    // The tree owns its widgets (no QObject parent): a widget returned from a call would otherwise
    // be QML's to collect.
    // be QML's to collect. An explicit mark, which a view or engine does not override.
    if (w) QJSEngine::setObjectOwnership(w, QJSEngine::CppOwnership);
    return w;
}

namespace {
Widget::MissedLookups g_missed;
}  // namespace

// The forgiving lookup: a miss is recorded and gives null. require() is the strict one and throws
// instead.
Widget* Widget::w(const QString& name) const {
    Widget* found = find(name);
    if (found) return exposeToQml(found);
    missedLookup(name_ + QLatin1Char('/') + name);
    return nullptr;
}

void Widget::missedLookup(const QString& where) {
    ++g_missed.count;
    g_missed.last = where;
#ifndef NDEBUG
    // Builds with NDEBUG stay silent here, but the count and the last missed path are kept in
    // both.
    qWarning("QML looked up %s, which the widget tree lacks", qPrintable(where));
#endif
}

const Widget::MissedLookups& Widget::missedLookups() { return g_missed; }

Widget* Widget::require(const QString& name) const {
    Widget* found = find(name);
    if (!found) throw std::logic_error("screen definition lacks " + name.toStdString() + " below " + name_.toStdString());
    return found;
}

void Widget::append(Widget* child) {
    // A child moving from another parent leaves it the way detach() does, so a view of that
    // parent's rows hears of it.
    if (child->parent_) child->parent_->detach(child);
    child->parent_ = this;
    // Read after the detach above: a child moved to the end of its own parent has just shortened
    // this list.
    const int row = int(children_.size());
    // Inside a batch only the first unannounced row is remembered. With 3 rows known to the view
    // and 2 appended, announcedRows_ stays 3 while children_ grows to 5.
    if (appendBatch_ > 0) {
        if (announcedRows_ < 0) announcedRows_ = row;
        children_.push_back(child);
        return;
    }
    if (rowModel_) rowModel_->beginInsertRows({}, row, row);
    children_.push_back(child);
    if (rowModel_) rowModel_->endInsertRows();
    Q_EMIT childrenChanged();
}

void Widget::endAppends() {
    // Batches nest: only the outermost end announces, and an end without an open batch is ignored.
    if (appendBatch_ > 0 && --appendBatch_ == 0) announceAppends();
}

void Widget::announceAppends() {
    if (announcedRows_ < 0) return;
    const int first = announcedRows_;
    if (rowModel_) rowModel_->beginInsertRows({}, first, int(children_.size()) - 1);
    // rowCount() reports announcedRows_ until this line, so the view sees the old count at
    // beginInsertRows and the new one at endInsertRows, although the children were stored earlier.
    // For 3 known rows and 5 children it announces rows 3 to 4.
    announcedRows_ = -1;
    if (rowModel_) rowModel_->endInsertRows();
    Q_EMIT childrenChanged();
}

Widget* Widget::detachFirst() {
    // Rows still held back by a batch must be announced before any removal, or the row numbers
    // sent to the view would not match the count it knows. Later appends in the same batch start a
    // new range.
    announceAppends();
    if (children_.empty()) return nullptr;
    if (rowModel_) rowModel_->beginRemoveRows({}, 0, 0);
    Widget* first = children_.front();
    children_.erase(children_.begin());
    first->parent_ = nullptr;
    if (rowModel_) rowModel_->endRemoveRows();
    Q_EMIT childrenChanged();
    return first;
}

// Gives the child back to the caller, who then owns it; null when it is not a direct child, in
// which case nothing is removed.
Widget* Widget::detach(Widget* child) {
    announceAppends();
    const int row = indexOf(child);
    if (row < 0) return nullptr;
    if (rowModel_) rowModel_->beginRemoveRows({}, row, row);
    children_.erase(children_.begin() + row);
    child->parent_ = nullptr;
    if (rowModel_) rowModel_->endRemoveRows();
    Q_EMIT childrenChanged();
    return child;
}

// Takes all children out under one model reset instead of a removal per row. The caller owns the
// returned widgets, which keep their order.
std::vector<Widget*> Widget::detachAll() {
    announceAppends();
    std::vector<Widget*> old;
    if (children_.empty()) return old;
    if (rowModel_) rowModel_->beginResetModel();
    old.swap(children_);
    for (Widget* c : old) c->parent_ = nullptr;
    if (rowModel_) rowModel_->endResetModel();
    Q_EMIT childrenChanged();
    return old;
}

void Widget::appendAll(const std::vector<Widget*>& rows) {
    if (rows.empty()) return;
    announceAppends();
    for (Widget* child : rows)
        if (child->parent_) child->parent_->detach(child);
    // Taken only after the children have left their old parents. If two of this widget's own 4
    // rows are appended again, the new range starts at 2, not 4.
    const int first = int(children_.size());
    if (rowModel_) rowModel_->beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (Widget* child : rows) {
        child->parent_ = this;
        children_.push_back(child);
    }
    if (rowModel_) rowModel_->endInsertRows();
    Q_EMIT childrenChanged();
}

void Widget::destroyChildren() {
    announceAppends();
    if (children_.empty()) return;
    if (rowModel_) rowModel_->beginResetModel();
    std::vector<Widget*> old;
    old.swap(children_);
    if (rowModel_) rowModel_->endResetModel();
    // Deleted after the reset has ended, when the model already reports no rows, so a view woken
    // by a deletion cannot fetch one of them.
    for (Widget* c : old) {
        c->parent_ = nullptr;
        delete c;
    }
    Q_EMIT childrenChanged();
}

// Made on first use. Until then the tree operations find no model and skip its notifications,
// which spares widgets that are never shown as a list.
RowModel* Widget::rowModel() {
    if (!rowModel_) {
        rowModel_ = std::make_unique<RowModel>(this);
        QJSEngine::setObjectOwnership(rowModel_.get(), QJSEngine::CppOwnership);  // the widget's, like its rows
    }
    return rowModel_.get();
}

RecordModel* Widget::records() {
    if (!records_) {
        records_ = std::make_unique<RecordModel>();
        QJSEngine::setObjectOwnership(records_.get(), QJSEngine::CppOwnership);  // the widget's
    }
    return records_.get();
}

void Widget::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Q_EMIT visibleChanged();
    // A copy, since a listener may add or remove listeners while the loop runs. Only this widget's
    // own flag counts: hiding a parent does not call its children's listeners, and
    // activeInHierarchy() answers for the whole chain.
    auto listeners = visibilityListeners_;
    for (auto& l : listeners) l(v);
}

bool Widget::activeInHierarchy() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (!w->visible_) return false;
    return true;
}

// Like the plain setters below, it returns early on an equal value, so a binding that writes back
// what it read does not cause another signal.
void Widget::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    Q_EMIT enabledChanged();
}

void Widget::setText(const QString& t) {
    if (text_ == t) return;
    text_ = t;
    Q_EMIT textChanged();
}

void Widget::setPlaceholder(const QString& t) {
    if (placeholder_ == t) return;
    placeholder_ = t;
    Q_EMIT placeholderChanged();
}

void Widget::setColor(const QColor& c) {
    if (color_ == c) return;
    color_ = c;
    Q_EMIT colorChanged();
}

void Widget::setSprite(const QString& s) {
    if (sprite_ == s) return;
    sprite_ = s;
    Q_EMIT spriteChanged();
}

void Widget::setPos(const QVector3D& p) {
    if (pos_ == p) return;
    pos_ = p;
    Q_EMIT posChanged();
}

void Widget::setSize(const QSizeF& s) {
    // QSizeF compares with a small tolerance, so a change within rounding error is dropped without
    // a signal.
    if (size_ == s) return;
    size_ = s;
    Q_EMIT sizeChanged();
}

void Widget::click() {
    if (!enabled_) return;
    // A copy: an action may replace the list it is running from.
    auto actions = actions_;
    for (auto& a : actions) a();
}

void Widget::setOn(bool on, bool notify) {
    if (on_ == on) return;
    on_ = on;
    // The other members go off before this toggle's own signal and listeners run, so those see a
    // single member on. Switching off does not call the group, which ends the recursion.
    if (on && group_) group_->switchedOn(this);
    Q_EMIT onChanged();
    // Without notify the view still follows through onChanged, but the toggle listeners do not
    // run.
    if (!notify) return;
    auto listeners = toggleListeners_;
    for (auto& l : listeners) l(on);
}

void Widget::setGroup(ToggleGroup* group) {
    group_ = group;
    if (group) group->add(this);
}

void Widget::tap() {
    if (!enabled_) return;
    // A grouped toggle can only be tapped on, so tapping the active one leaves it on. The click
    // actions still run afterwards, behind any toggle listeners.
    if (kind_ == Kind::Toggle && switchOnTap_) setOn(group_ ? true : !on_);
    click();
}

// Text entered by the user: unlike setText(), it also runs the edit listeners, and only when the
// text really differs.
void Widget::type(const QString& t) {
    if (text_ == t) return;
    setText(t);
    auto listeners = editListeners_;
    for (auto& l : listeners) l();
}

void Widget::setScroll(double s) {
    s = std::clamp(s, 0.0, 1.0);
    if (scroll_ == s) return;
    scroll_ = s;
    Q_EMIT scrollChanged();
}

// The counter changes on each call, so bindings that read it are evaluated again even if no other
// property changed.
void Widget::relayout() {
    ++layoutRevision_;
    Q_EMIT layoutRevisionChanged();
}

void ToggleGroup::add(Widget* toggle) {
    if (std::find(members_.begin(), members_.end(), toggle) == members_.end()) members_.push_back(toggle);
}

void ToggleGroup::switchedOn(Widget* toggle) {
    for (Widget* m : members_)
        if (m != toggle) m->setOn(false);
}

int RowModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Rows of an open batch stay hidden until announced; data(), tap() and rowChanged() apply the
    // same limit.
    return owner_->announcedRows_ >= 0 ? owner_->announcedRows_ : owner_->childCount();
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount()) return {};
    const Widget* row = owner_->childAt(index.row());
    // With roles set, a view reads plain values through value_; otherwise the single role "row"
    // hands it the widget itself.
    if (value_) return roles_.contains(role) ? value_(*row, role) : QVariant();
    if (role != Qt::UserRole) return {};
    return QVariant::fromValue(exposeToQml(const_cast<Widget*>(row)));
}

QHash<int, QByteArray> RowModel::roleNames() const {
    if (value_) return roles_;
    return {{Qt::UserRole, "row"}};
}

void RowModel::setRoles(QList<QByteArray> names, RoleValue value) {
    beginResetModel();
    roles_.clear();
    // Role numbers follow the list order from Qt::UserRole: the first name gets UserRole, the
    // second UserRole + 1. The surrounding reset makes views read the names again.
    for (int i = 0; i < names.size(); ++i) roles_.insert(Qt::UserRole + i, names[i]);
    value_ = std::move(value);
    endResetModel();
}

void RowModel::tap(int row, const QString& part) {
    if (row < 0 || row >= rowCount()) return;
    // Without a part's name the row itself is tapped (a row that is one button).
    Widget* r = owner_->childAt(row);
    if (Widget* w = part.isEmpty() ? r : r->find(part)) w->tap();
}

void RowModel::rowChanged(const Widget* row) {
    const int i = owner_->indexOf(row);
    if (i < 0 || i >= rowCount()) return;  // a row the view does not know of yet
    const QModelIndex at = index(i);
    Q_EMIT dataChanged(at, at);
}

void Widget::rowChanged() {
    if (parent_ && parent_->rowModel_) parent_->rowModel_->rowChanged(this);
}

void ListRow::changed() {
    // A row outside any model has a null model_, so its changes go unreported.
    if (model_) model_->rowChanged(index_);
}

std::weak_ptr<const void> ListRow::liveness() const {
    // The token is made on first request and its content is meaningless. Callers get a weak
    // reference, so they can test whether the row still exists without keeping it alive.
    if (!alive_) alive_ = std::make_shared<const char>('\0');
    return alive_;
}

namespace {
std::function<void(QAbstractItemModel&)> g_watchModel;

// Freed memory between live allocations stays with the process under glibc's allocator until it
// is asked to give it back.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
}  // namespace

RecordModel::RecordModel() {
    for (auto signal : {&RecordModel::rowsInserted, &RecordModel::rowsRemoved})
        connect(this, signal, this, &RecordModel::countChanged);
    // Connected apart from the loop because modelReset has a different signature from the two row
    // signals.
    connect(this, &RecordModel::modelReset, this, &RecordModel::countChanged);
    if (g_watchModel) g_watchModel(*this);
}

// Reaches only models constructed after this call, since the constructors are where the function
// is run.
void watchEveryListModel(std::function<void(QAbstractItemModel&)> watch) { g_watchModel = std::move(watch); }

RowModel::RowModel(Widget* owner) : owner_(owner) {
    if (g_watchModel) g_watchModel(*this);
}

RecordModel::~RecordModel() = default;

void RecordModel::setRoles(QList<QByteArray> names) {
    beginResetModel();
    roles_.clear();
    for (int i = 0; i < names.size(); ++i) roles_.insert(Qt::UserRole + i, names[i]);
    endResetModel();
}

// Finds the role number for a name by scanning the table; -1 means no such role.
int RecordModel::roleOf(const QByteArray& name) const {
    for (auto it = roles_.begin(); it != roles_.end(); ++it)
        if (it.value() == name) return it.key();
    return -1;
}

int RecordModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

QVariant RecordModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    if (!roles_.contains(role)) return {};
    return rows_[size_t(index.row())]->value(role);
}

QHash<int, QByteArray> RecordModel::roleNames() const { return roles_; }

// Restores each row's back pointer and position from the given index on. It must run after every
// shift in rows_ and before the end call, or ListRow::changed() would report the wrong row.
void RecordModel::renumber(int from) {
    for (size_t i = size_t(std::max(from, 0)); i < rows_.size(); ++i) {
        rows_[i]->model_ = this;
        rows_[i]->index_ = int(i);
    }
}

void RecordModel::append(std::unique_ptr<ListRow> row) {
    std::vector<std::unique_ptr<ListRow>> one;
    one.push_back(std::move(row));
    append(std::move(one));
}

// Announces the whole list as one insertion. The pointers must not be null, because renumber()
// writes through each of them.
void RecordModel::append(std::vector<std::unique_ptr<ListRow>> rows) {
    if (rows.empty()) return;
    const int first = size();
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    rows_.reserve(rows_.size() + rows.size());
    for (auto& r : rows) rows_.push_back(std::move(r));
    renumber(first);
    endInsertRows();
}

void RecordModel::insert(int at, std::unique_ptr<ListRow> row) {
    // Out-of-range positions are pulled in: 9 in a list of 4 becomes 4, an append, and a negative
    // one becomes 0.
    at = std::clamp(at, 0, size());
    beginInsertRows({}, at, at);
    rows_.insert(rows_.begin() + at, std::move(row));
    renumber(at);
    endInsertRows();
}

std::unique_ptr<ListRow> RecordModel::take(int i) {
    if (!at(i)) return nullptr;
    beginRemoveRows({}, i, i);
    std::unique_ptr<ListRow> row = std::move(rows_[size_t(i)]);
    rows_.erase(rows_.begin() + i);
    // The caller now owns the row, and cutting this link keeps its later changes from being
    // reported to the list it left.
    row->model_ = nullptr;
    row->index_ = -1;
    renumber(i);
    endRemoveRows();
    return row;
}

void RecordModel::removeFirst(int count) {
    // Asking for 5 of 3 rows removes rows 0 to 2; zero or a negative count does nothing.
    count = std::min(count, size());
    if (count <= 0) return;
    beginRemoveRows({}, 0, count - 1);
    // Out of the list before they go, so a view woken meanwhile never reads a row being destroyed.
    std::vector<std::unique_ptr<ListRow>> gone(std::make_move_iterator(rows_.begin()),
                                               std::make_move_iterator(rows_.begin() + count));
    rows_.erase(rows_.begin(), rows_.begin() + count);
    renumber(0);
    endRemoveRows();
}

void RecordModel::reset(std::vector<std::unique_ptr<ListRow>> rows) {
    if (rows_.empty() && rows.empty()) return;
    beginResetModel();
    std::vector<std::unique_ptr<ListRow>> old;
    old.swap(rows_);
    rows_ = std::move(rows);
    renumber(0);
    endResetModel();
    // The old rows outlive the reset, so views have dropped them before they are destroyed, and
    // they no longer report to this model.
    for (auto& r : old) r->model_ = nullptr;
    const bool many = old.size() >= kManyRows;
    old.clear();
    // A long list leaves its memory spread over the heap between what lives on: it goes back to
    // the system now rather than staying with the process.
    if (many) returnFreedMemory();
}

void RecordModel::tap(int row, const QString& part) {
    if (ListRow* r = at(row)) r->act(part);
}

// Only one row's widgets exist at a time: the returned pointer lasts until a later call replaces
// them. An index outside the list gives null and leaves the current ones alone.
Widget* RecordModel::widgetsOf(int i) {
    ListRow* r = at(i);
    if (!r) return nullptr;
    // The previous row brought into being may be running the tap that asks for this one: it goes
    // once this one is made.
    std::unique_ptr<Widget> old = std::move(brought_);
    brought_ = r->widgets();
    return exposeToQml(brought_.get());
}

void RecordModel::rowChanged(int i) {
    if (!at(i)) return;
    const QModelIndex at = index(i);
    Q_EMIT dataChanged(at, at);
}

// Alpha comes last: red 255, green 128, blue 0, alpha 64 gives "#FF800040". Qt's own eight-digit
// form puts alpha first, so the two are not interchangeable.
QString colorToRgba(const QColor& c) { return QString::asprintf("#%02X%02X%02X%02X", c.red(), c.green(), c.blue(), c.alpha()); }

}  // namespace md
