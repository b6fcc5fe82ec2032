#pragma once
// The UI widget model: a tree of named widgets that controllers drive and QML screens bind to.
// Nothing here needs an event loop; change notification is plain Qt signals.
#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QVector3D>
#include <functional>
#include <memory>
#include <vector>

namespace md {

class RecordModel;
class RowModel;
class ToggleGroup;
class Widget;

// A widget handed to QML from a call stays owned by the tree: QML must never collect it. Marked
// when it is handed over (w(), a row model's rows, the bridge's find()), not for every widget made.
Widget* exposeToQml(Widget* w);

class Widget : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString sprite READ sprite WRITE setSprite NOTIFY spriteChanged)
    Q_PROPERTY(QVector3D pos READ pos WRITE setPos NOTIFY posChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool on READ isOn NOTIFY onChanged)
    Q_PROPERTY(double scroll READ scroll WRITE setScroll NOTIFY scrollChanged)
    Q_PROPERTY(int layoutRevision READ layoutRevision NOTIFY layoutRevisionChanged)
    Q_PROPERTY(md::RowModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(md::RecordModel* records READ records CONSTANT)
    Q_PROPERTY(int count READ childCount NOTIFY childrenChanged)
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY focusedChanged)
    Q_PROPERTY(bool secret READ secret CONSTANT)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)

public:
    enum class Kind { Panel, Label, Button, Toggle, Sprite, Input, ScrollView, Grid, Texture };

    Widget(Kind kind, QString name, Widget* parent = nullptr);
    ~Widget() override;

    Kind kind() const { return kind_; }
    QString kindName() const;
    QString name() const { return name_; }

    // Tree
    Widget* parentWidget() const { return parent_; }
    const std::vector<Widget*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Widget* childAt(int i) const;
    int indexOf(const Widget* child) const;
    // Depth-first search below this widget; the first widget of that name wins.
    Widget* find(const QString& name) const;
    // find() for QML: the widget it hands over stays the tree's (see exposeToQml). A name the tree
    // lacks is a misspelling in QML: it is counted, and warned of with its name in debug builds.
    Q_INVOKABLE md::Widget* w(const QString& name) const;
    struct MissedLookups {
        int count = 0;
        QString last;  // "PanelOption/lblTenn"
    };
    static const MissedLookups& missedLookups();
    // Counts (and in debug builds warns of) a lookup from QML that found nothing: `where` is the
    // name asked for below the widget asked ("PanelOption/lblTenn") or the path asked of the bridge.
    static void missedLookup(const QString& where);
    // find() for QML where the name is one a panel may lack (the plain notice has no cancel button).
    Q_INVOKABLE md::Widget* optional(const QString& name) const { return exposeToQml(find(name)); }
    // Like w(), for widgets the screen definition must hold: a missing one throws std::logic_error.
    Widget* require(const QString& name) const;
    void append(Widget* child);        // takes ownership, child becomes the last child
    Widget* detachFirst();             // the caller owns the result
    Widget* detach(Widget* child);     // removes one child wherever it stands; the caller owns it (nullptr if not a child)
    std::vector<Widget*> detachAll();  // removes every child in one change; the caller owns them
    void appendAll(const std::vector<Widget*>& rows);  // append() for many, announced to a view as one insertion
    // Appends between these two reach a view of the rows as one insertion, at the outermost
    // endAppends() (or before any other change of the children); see AppendBatch.
    void beginAppends() { ++appendBatch_; }
    void endAppends();
    void destroyChildren();  // detach and destroy every child
    RowModel* rowModel();    // the children as a list model (grids)
    // A list of records (a grid whose rows are records, not child widgets), made on first use.
    RecordModel* records();
    bool hasRecords() const { return bool(records_); }

    // Visibility: own flag, and whether this widget and all its ancestors are shown.
    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool activeInHierarchy() const;
    // Called after the own flag changed (true: became visible).
    void onVisibility(std::function<void(bool)> listener) { visibilityListeners_.push_back(std::move(listener)); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);

    QString text() const { return text_; }
    void setText(const QString& t);
    QString placeholder() const { return placeholder_; }
    void setPlaceholder(const QString& t);
    QColor color() const { return color_; }
    void setColor(const QColor& c);
    QString sprite() const { return sprite_; }
    void setSprite(const QString& s);
    QVector3D pos() const { return pos_; }
    void setPos(const QVector3D& p);
    void setPos(float x, float y, float z) { setPos(QVector3D(x, y, z)); }
    // Sprites and textures: an invalid size (the default) means the natural pixel size of the image.
    QSizeF size() const { return size_; }
    void setSize(const QSizeF& s);

    // Buttons and toggles: the click actions are a list that callers replace or extend.
    using Action = std::function<void()>;
    void clearActions() { actions_ = {}; }
    void addAction(Action a) { actions_.push_back(std::move(a)); }
    void setAction(Action a) { actions_ = {std::move(a)}; }
    int actionCount() const { return int(actions_.size()); }
    Q_INVOKABLE void click();  // runs the click actions of an enabled button

    // Toggles
    bool isOn() const { return on_; }
    void setOn(bool on, bool notify = true);
    void onToggle(std::function<void(bool)> listener) { toggleListeners_.push_back(std::move(listener)); }
    void setGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_; }
    // Whether a tap switches the toggle itself (tabs leave it to their action).
    void setSwitchOnTap(bool s) { switchOnTap_ = s; }
    Q_INVOKABLE void tap();  // what a user's tap does on this widget

    // Text inputs
    Q_INVOKABLE void type(const QString& t);  // sets the text as typing would
    // Runs after each change the user types (not after setText).
    void onEdit(std::function<void()> listener) { editListeners_.push_back(std::move(listener)); }
    // A secret input (a password): the view hides what is typed, and nothing that describes the
    // widget tree (the UI test driver's dumps) shows its text. Set once, as the screen is built.
    bool secret() const { return secret_; }
    void setSecret() { secret_ = true; }
    // Whether the input holds the keyboard focus (the view follows it).
    bool focused() const { return focused_; }
    void setFocused(bool f) {
        if (focused_ == f) return;
        focused_ = f;
        Q_EMIT focusedChanged();
    }

    // Labels: horizontal alignment of the text as Qt::AlignmentFlag bits; 0 leaves it to the view.
    int alignment() const { return alignment_; }
    void setAlignment(int a) {
        if (alignment_ == a) return;
        alignment_ = a;
        Q_EMIT alignmentChanged();
    }

    // Scroll views: 0..1, 1 is the top.
    double scroll() const { return scroll_; }
    void setScroll(double s);
    // The widget a drag on this one scrolls (rows point at their list's scroll view).
    void setDragTarget(Widget* target) { dragTarget_ = target; }
    Widget* dragTarget() const { return dragTarget_; }

    // Grids: a re-layout places the children in order.
    void relayout();
    int layoutRevision() const { return layoutRevision_; }

    // A row of a list of widgets tells its list's view that what its roles read changed.
    void rowChanged();

    // Rows carry the controller object that shows them (ChatItem and friends).
    void setController(std::shared_ptr<void> c) { controller_ = std::move(c); }
    template <class T>
    T* controller() const {
        return static_cast<T*>(controller_.get());
    }

Q_SIGNALS:
    void visibleChanged();
    void enabledChanged();
    void textChanged();
    void placeholderChanged();
    void colorChanged();
    void spriteChanged();
    void posChanged();
    void sizeChanged();
    void onChanged();
    void scrollChanged();
    void layoutRevisionChanged();
    void childrenChanged();
    void focusedChanged();
    void alignmentChanged();

private:
    friend class RowModel;
    void announceAppends();
    Kind kind_;
    QString name_;
    Widget* parent_ = nullptr;
    std::vector<Widget*> children_;
    bool visible_ = true;
    bool enabled_ = true;
    QString text_;
    QString placeholder_;
    QColor color_ = QColor(255, 255, 255, 255);
    QString sprite_;
    QVector3D pos_;
    QSizeF size_;
    bool on_ = false;
    bool switchOnTap_ = true;
    bool focused_ = false;
    bool secret_ = false;
    int alignment_ = 0;
    double scroll_ = 1.0;
    int layoutRevision_ = 0;
    int appendBatch_ = 0;
    int announcedRows_ = -1;  // while appends wait to be announced: the rows a view knows of
    ToggleGroup* group_ = nullptr;
    Widget* dragTarget_ = nullptr;
    std::vector<Action> actions_;
    std::vector<std::function<void(bool)>> toggleListeners_;
    std::vector<std::function<void(bool)>> visibilityListeners_;
    std::vector<std::function<void()>> editListeners_;
    std::unique_ptr<RowModel> rowModel_;
    std::unique_ptr<RecordModel> records_;
    std::shared_ptr<void> controller_;
};

// Appends to a list while it lives reach its view as one insertion.
class AppendBatch {
public:
    explicit AppendBatch(Widget* list) : list_(list) { list_->beginAppends(); }
    ~AppendBatch() { list_->endAppends(); }
    AppendBatch(const AppendBatch&) = delete;
    AppendBatch& operator=(const AppendBatch&) = delete;

private:
    Widget* list_;
};

// Only one toggle of a group is on at a time.
class ToggleGroup {
public:
    void add(Widget* toggle);
    void switchedOn(Widget* toggle);  // switches the others off
private:
    std::vector<Widget*> members_;
};

// A widget's children as a list model, so QML lists reuse their delegates. Given roles (each row's
// fields, read from the row widget by `value`), a delegate reads those; without, the one role "row"
// hands it the row widget itself.
class RowModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RowModel(Widget* owner);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE md::Widget* at(int i) const { return i < rowCount() ? exposeToQml(owner_->childAt(i)) : nullptr; }

    // The roles' names, in role order from Qt::UserRole, and what each reads of a row.
    using RoleValue = std::function<QVariant(const Widget& row, int role)>;
    void setRoles(QList<QByteArray> names, RoleValue value);
    // A tap on the widget named `part` of row `row` (what a delegate calls).
    Q_INVOKABLE void tap(int row, const QString& part);

private:
    friend class Widget;
    void rowChanged(const Widget* row);
    Widget* owner_;
    QHash<int, QByteArray> roles_;
    RoleValue value_;
};

// One row of a list of records: the values its roles read, what a tap on one of its parts runs,
// and, for the test driver and the tests, the row as the widgets its table declares, made on demand.
// The row keeps its state in its record and a few fields; no widget stands for it while it lives.
class ListRow {
public:
    ListRow() = default;
    ListRow(const ListRow&) = delete;
    ListRow& operator=(const ListRow&) = delete;
    virtual ~ListRow() = default;

    // The value of role `role` (Qt::UserRole + i for the model's i-th role name).
    virtual QVariant value(int role) const = 0;
    // Runs the tap of the part named `part` (a button of the row); false when no such part runs one.
    virtual bool act(const QString& part) = 0;
    // The row as widgets, as they stand now; taps on them run the row's actions while the row lives.
    virtual std::unique_ptr<Widget> widgets() = 0;

    // Tells the list's view that what this row shows changed.
    void changed();
    int index() const { return index_; }
    // Expires when the row goes: an answer that comes later checks it before it touches the row.
    std::weak_ptr<const void> liveness() const;

private:
    friend class RecordModel;
    RecordModel* model_ = nullptr;
    int index_ = -1;
    mutable std::shared_ptr<const char> alive_;
};

// A list model over records: one role per field a row shows (the role names come from the row
// type's table), the rows themselves kept as small record holders (ListRow). Views create items
// only for the rows they show.
class RecordModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ size NOTIFY countChanged)
public:
    RecordModel();
    ~RecordModel() override;

    // The roles' names, in role order from Qt::UserRole; set before a view binds to the model.
    void setRoles(QList<QByteArray> names);
    int roleOf(const QByteArray& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int size() const { return int(rows_.size()); }
    ListRow* at(int i) const { return i >= 0 && i < size() ? rows_[size_t(i)].get() : nullptr; }
    template <class R>
    R* rowAs(int i) const {
        return static_cast<R*>(at(i));
    }

    // The view hears of each change once: an append of many rows is one insertion.
    void append(std::unique_ptr<ListRow> row);
    void append(std::vector<std::unique_ptr<ListRow>> rows);
    void insert(int at, std::unique_ptr<ListRow> row);
    std::unique_ptr<ListRow> take(int i);
    void removeFirst(int count);
    // Every row goes, and `rows` (maybe none) take their place: one reset. When kManyRows or more
    // rows went, the memory they held is given back to the system.
    void reset(std::vector<std::unique_ptr<ListRow>> rows = {});
    static constexpr size_t kManyRows = 5000;

    // A tap on part `part` of row `row` (what a delegate calls).
    Q_INVOKABLE void tap(int row, const QString& part);
    // Row `i` brought into being as widgets, kept until the next call; nullptr past the end.
    Widget* widgetsOf(int i);

Q_SIGNALS:
    void countChanged();

private:
    friend class ListRow;
    void renumber(int from);
    void rowChanged(int i);
    std::vector<std::unique_ptr<ListRow>> rows_;
    QHash<int, QByteArray> roles_;
    std::unique_ptr<Widget> brought_;
};

// Called with every list model (RecordModel, RowModel) as it is made: the unit tests check each one
// with Qt's model tester. None by default.
void watchEveryListModel(std::function<void(QAbstractItemModel&)> watch);

// Builds one list row below a parent; rows are made only from templates.
using RowTemplate = std::function<Widget*(Widget* parent)>;

// Colours are written and read as #RRGGBBAA (QColor's own 8-digit form is #AARRGGBB).
QString colorToRgba(const QColor& c);

}  // namespace md
