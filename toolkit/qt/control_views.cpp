// The adapters of the control kinds.
#include "toolkit/qt/control_views.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include "toolkit/controls.h"
#include "toolkit/qt/convert.h"

namespace qvn::qt {

namespace {

using toolkit::Control;

// Which palette roles a kind paints its colours with.
enum class Colors { Window, Base, Button, Combo, None };

// With no group named, the colour goes to the disabled group too, so a disabled control keeps its
// background while its text greys.
void set_back(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    palette.setColor(role, color);
}

// The text colour only for the active and inactive groups: disabled text stays greyed.
void set_fore(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
}

// What every control with a widget shares: place, font, colours, enabled, visible.
template <class W>
class WidgetView : public ControlView {
public:
    // Makes the widget but copies only the name onto it. sync() cannot be called from here,
    // because sync_content() belongs to a derived class that is not built yet, so whoever makes
    // the view must sync it before its state shows.
    WidgetView(Control& control, QWidget* parent, InputGate& gate, Colors colors)
        : ControlView(control), widget_(new W(parent)), gate_(gate), colors_(colors) {
        widget_->setObjectName(to_qstring(control.name()));
    }

    QWidget* widget() const override { return widget_; }

    void sync() final {
        // Widgets such as the scroll bar and the multi-line box signal changes made from code as
        // well as the user's; unblocked, copying the model would come back as user input. The
        // blocker restores the earlier state on return. The common part goes first because a check
        // box measures its caption with the font set there.
        const QSignalBlocker blocker(widget_);
        sync_common();
        sync_content();
    }

protected:
    virtual void sync_content() = 0;
    W* w() const { return widget_; }
    InputGate& gate() const { return gate_; }
    void input(const std::function<void()>& what) { gate_.control_input(control(), what); }

private:
    void sync_common() {
        const Control& c = control();
        widget_->setGeometry(to_pixels(c.place()));
        // An empty optional differs from every value, so the first sync always sets the font;
        // after that it is set only when the model's font changes.
        if (font_ != c.font()) {
            font_ = c.font();
            widget_->setFont(to_qfont(c.font()));
        }
        // Both colours are applied together when either changes, since apply_colors() builds the
        // whole palette anew. Kinds with Colors::None keep the desktop's colours.
        if (colors_ != Colors::None && (back_ != c.backcolor() || fore_ != c.forecolor())) {
            back_ = c.backcolor();
            fore_ = c.forecolor();
            apply_colors(to_qcolor(c.backcolor()), to_qcolor(c.forecolor()));
        }
        widget_->setEnabled(c.enabled());
        // For a control inside a hidden window or frame this only records the wish: Qt shows the
        // widget once its parents are shown.
        widget_->setVisible(c.visible());
    }

    void apply_colors(const QColor& back, const QColor& fore) {
        // Starts from a fresh palette, so the roles not set below still come from the parent or
        // the application.
        QPalette palette;
        switch (colors_) {
            case Colors::Window:
                set_back(palette, QPalette::Window, back);
                set_fore(palette, QPalette::WindowText, fore);
                // Labels and check boxes do not paint a background of their own; without this the
                // Window colour would not be seen.
                widget_->setAutoFillBackground(true);
                break;
            case Colors::Base:
                set_back(palette, QPalette::Base, back);
                set_fore(palette, QPalette::Text, fore);
                break;
            case Colors::Button:
                // A command button keeps the face of the desktop, as the old standard
                // button did whatever its BackColor said.
                set_fore(palette, QPalette::ButtonText, fore);
                break;
            case Colors::Combo:
                // Styles differ in whether the closed box is drawn with the Base or the Button
                // roles, and the drop-down list uses Base and Text, so both pairs get the same
                // colours.
                set_back(palette, QPalette::Base, back);
                set_back(palette, QPalette::Button, back);
                set_fore(palette, QPalette::Text, fore);
                set_fore(palette, QPalette::ButtonText, fore);
                break;
            case Colors::None:
                break;
        }
        widget_->setPalette(palette);
    }

    W* widget_;  // owned by its parent widget, which outlives this view
    InputGate& gate_;
    Colors colors_;
    std::optional<toolkit::Font> font_;
    std::optional<toolkit::Color> back_;
    std::optional<toolkit::Color> fore_;
};

// The text stands at the top in each case; Left, and a value that no case names, end at the last
// return.
Qt::Alignment to_alignment(toolkit::Alignment a) {
    switch (a) {
        case toolkit::Alignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case toolkit::Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case toolkit::Alignment::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void set_border(QFrame& frame, toolkit::Border border) {
    if (border == toolkit::Border::Single) {
        frame.setFrameStyle(QFrame::Box | QFrame::Plain);
        frame.setLineWidth(1);
    } else {
        frame.setFrameStyle(QFrame::NoFrame);
    }
}

class ButtonView final : public WidgetView<QPushButton> {
public:
    ButtonView(Control& control, QWidget* parent, InputGate& gate)
        : WidgetView(control, parent, gate, Colors::Button) {
        // Matters inside a QDialog, where push buttons are auto-default and Enter pressed
        // elsewhere could click one.
        w()->setAutoDefault(false);
        QObject::connect(w(), &QPushButton::clicked, w(),
                         [this] { input([this] { this->control().user_click(); }); });
    }

private:
    // An ampersand in the caption is passed on as it is; Qt makes the letter after it the button's
    // shortcut.
    void sync_content() override { w()->setText(to_qstring(control().caption())); }
};

class CheckView final : public WidgetView<QCheckBox> {
public:
    CheckView(toolkit::CheckBox& box, QWidget* parent, InputGate& gate)
        : WidgetView(box, parent, gate, Colors::Window), box_(box) {
        // A button paints the button face behind itself; the box shows its own colour.
        w()->setBackgroundRole(QPalette::Window);
        // The box has toggled itself; the model toggles its value, and the next sync puts
        // the box back to the model's value should the model have refused the click.
        QObject::connect(w(), &QCheckBox::clicked, w(),
                         [this] { input([this] { box_.user_click(); }); });
    }

private:
    void sync_content() override {
        w()->setText(wrapped(to_qstring(box_.caption())));
        const int value = box_.value();
        // 0 is cleared and 1 is checked; any other value, such as 2, shows the greyed state.
        w()->setCheckState(value == 0   ? Qt::Unchecked
                           : value == 1 ? Qt::Checked
                                        : Qt::PartiallyChecked);
    }

    // The old check box wrapped a caption too long for its width onto further lines; a
    // QCheckBox shows the lines it is given.
    QString wrapped(const QString& caption) const {
        // Fills lines greedily, breaking only at spaces. With a width of 1500 twips, that is 100
        // pixels, and 20 for the indicator, the room is 80: words of 30, 40 and 30 pixels with
        // spaces of 4 give 30, then 74, which fits, then 108, which does not, so the third word
        // starts a new line. A word wider than the room stays whole on its own line, and an empty
        // caption gives an empty text.
        const QFontMetrics metrics(w()->font());
        const int indicator =
            w()->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w()) +
            w()->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w());
        const int room = to_pixels(box_.place().width) - indicator;
        QString out;
        QString line;
        for (const QString& word : caption.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > room) {
                out += line + QLatin1Char('\n');
                line = word;
            } else {
                line = candidate;
            }
        }
        return out + line;
    }

    toolkit::CheckBox& box_;
};

class LabelView final : public WidgetView<QLabel> {
public:
    LabelView(Control& control, QWidget* parent, InputGate& gate)
        : WidgetView(control, parent, gate, Colors::Window) {
        // Shows a caption literally; by default a QLabel guesses whether its text is markup and
        // would interpret the tags.
        w()->setTextFormat(Qt::PlainText);
        w()->setWordWrap(true);
        // A framed QLabel otherwise indents its text by half an "x", which pushes a caption
        // out of a label one line high.
        w()->setIndent(0);
    }

private:
    void sync_content() override {
        const QString text = to_qstring(control().caption());
        if (w()->text() != text) w()->setText(text);
        w()->setAlignment(to_alignment(control().alignment()));
        set_border(*w(), control().border());
    }
};

// The old frame: an etched line round the frame, its caption standing in the top line a
// little in from the left, the line broken behind it. The controls inside count from the
// frame's corner.
class FrameBox final : public QWidget {
public:
    explicit FrameBox(QWidget* parent) : QWidget(parent) {}

    void set_caption(const QString& caption) {
        if (caption_ == caption) return;
        caption_ = caption;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // The top line runs through the middle of the caption.
        const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
        const QRect line(0, top, width() - 2, height() - top - 2);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawRect(line);
        painter.setPen(Qt::white);
        painter.drawRect(line.translated(1, 1));
        if (caption_.isEmpty()) return;
        const QRect text(8, 0, metrics.horizontalAdvance(caption_) + 2, metrics.height());
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter, caption_);
    }

private:
    QString caption_;
};

class FrameView final : public WidgetView<FrameBox> {
public:
    FrameView(Control& control, QWidget* parent, InputGate& gate)
        : WidgetView(control, parent, gate, Colors::Window) {}
    // Controls standing in the frame become children of the group box, so their places count from
    // its corner and they are hidden and disabled along with it.
    QWidget* container_widget() const override { return w(); }

private:
    void sync_content() override { w()->set_caption(to_qstring(control().caption())); }
};

QStringList to_qstrings(const std::vector<std::string>& entries) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& e : entries)
        out.push_back(to_qstring(e));
    return out;
}

// A list's rows as the old list drew them: one line of the font each, a folder list's
// entries indented by their level in the tree.
class EntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kIndent = 8;
    static constexpr int kIconSize = 16;
    static constexpr int kLevelRole = Qt::UserRole + 1;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int icon = index.data(Qt::DecorationRole).isNull() ? 0 : kIconSize;
        size.setHeight(std::max(option.fontMetrics.height(), icon));
        size.rwidth() += index.data(kLevelRole).toInt() * kIndent;
        return size;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented = option;
        indented.rect.adjust(index.data(kLevelRole).toInt() * kIndent, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// A list that shows an entry cut at its edge whole while the pointer rests on it.
class EntryList final : public QListWidget {
public:
    explicit EntryList(QWidget* parent) : QListWidget(parent) {
        setItemDelegate(new EntryDelegate(this));
        setIconSize(QSize(EntryDelegate::kIconSize, EntryDelegate::kIconSize));
    }

protected:
    bool viewportEvent(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QListWidget::viewportEvent(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QListWidgetItem* entry = itemAt(help->pos());
        const QRect shown = entry != nullptr ? visualItemRect(entry) : QRect();
        const int needed =
            entry != nullptr
                ? itemDelegate()->sizeHint(viewOptionsFor(), indexFromItem(entry)).width()
                : 0;
        if (entry != nullptr && needed > viewport()->width()) {
            QToolTip::showText(help->globalPos(), entry->text(), viewport(), shown);
        } else {
            QToolTip::hideText();
        }
        return true;
    }

private:
    QStyleOptionViewItem viewOptionsFor() const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }
};

// List box, directory list: rows and the selected one, kept in view.
class ListView final : public WidgetView<EntryList> {
public:
    ListView(toolkit::ListControl& list, QWidget* parent, InputGate& gate)
        : WidgetView(list, parent, gate, Colors::Base), list_(list) {
        w()->setSelectionMode(QAbstractItemView::SingleSelection);
        w()->setUniformItemSizes(true);
        // The old list cut long entries at its edge and scrolled only up and down.
        w()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Signals are blocked while syncing, so a new selection here is the user's, by
        // mouse or keyboard. The current row alone moves without one, on focus.
        QObject::connect(w(), &QListWidget::itemSelectionChanged, w(), [this] {
            const QList<QListWidgetItem*> selected = w()->selectedItems();
            // An emptied selection is not reported; the model hears only of a row that has become
            // the selected one.
            if (selected.size() != 1) return;
            const int row = w()->row(selected.front());
            if (row >= 0) input([this, row] { list_.user_select(row); });
        });
        // The first press of a double click has already selected the row, so a row not selected
        // before reaches the model through user_select() ahead of user_dblclick().
        QObject::connect(w(), &QListWidget::itemDoubleClicked, w(), [this](QListWidgetItem* item) {
            const int row = w()->row(item);
            if (row >= 0) input([this, row] { list_.user_dblclick(row); });
        });
    }

private:
    void sync_content() override {
        if (shown_ != list_.entries()) {
            shown_ = list_.entries();
            w()->clear();
            w()->addItems(to_qstrings(shown_));
            for (int i = 0; i < w()->count(); ++i)
                show_look(*w()->item(i), list_.entry_look(i));
        }
        // The focus may have moved the current row without selecting it.
        const int index = list_.list_index();
        QListWidgetItem* item = w()->item(index);
        if (item == nullptr) {
            if (w()->currentRow() != -1) w()->setCurrentRow(-1);
            w()->clearSelection();
        } else if (w()->currentRow() != index || !item->isSelected()) {
            w()->setCurrentRow(index);
            w()->scrollToItem(item);
        }
    }

    void show_look(QListWidgetItem& item, toolkit::ListControl::EntryLook look) const {
        using Icon = toolkit::ListControl::EntryIcon;
        if (look.level != 0) item.setData(EntryDelegate::kLevelRole, look.level);
        if (look.icon == Icon::None) return;
        item.setIcon(w()->style()->standardIcon(
            look.icon == Icon::OpenFolder ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
    }

    toolkit::ListControl& list_;
    std::vector<std::string> shown_;
};

// The drive list: a drop-down of the drives.
class DriveView final : public WidgetView<QComboBox> {
public:
    DriveView(toolkit::ListControl& list, QWidget* parent, InputGate& gate)
        : WidgetView(list, parent, gate, Colors::Combo), list_(list) {
        // activated comes only from a choice by the user, and also when the entry already shown is
        // picked again, so user_select() can be called with an unchanged index.
        QObject::connect(w(), &QComboBox::activated, w(), [this](int index) {
            if (index >= 0) input([this, index] { list_.user_select(index); });
        });
    }

private:
    void sync_content() override {
        if (shown_ != list_.entries()) {
            shown_ = list_.entries();
            w()->clear();
            w()->addItems(to_qstrings(shown_));
        }
        // Adding entries to an empty QComboBox makes the first one current, so after a refill the
        // model's index must be put back; -1 leaves the box without a choice.
        if (w()->currentIndex() != list_.list_index()) w()->setCurrentIndex(list_.list_index());
    }

    toolkit::ListControl& list_;
    std::vector<std::string> shown_;
};

class LineView final : public WidgetView<QLineEdit> {
public:
    LineView(toolkit::TextBox& box, QWidget* parent, InputGate& gate)
        : WidgetView(box, parent, gate, Colors::Base), box_(box) {
        // Read once, when the view is built; sync_content() does not look at it again.
        w()->setReadOnly(box.locked());
        // textEdited comes only from the user's typing, not from setText(). The whole new text is
        // handed on, not the single edit.
        QObject::connect(w(), &QLineEdit::textEdited, w(), [this](const QString& text) {
            input([this, value = to_std(text)] { box_.user_type(value); });
        });
    }

private:
    void sync_content() override {
        // Rewriting the same text would move the user's cursor.
        const QString text = to_qstring(box_.text());
        if (w()->text() != text) w()->setText(text);
        // to_alignment() adds AlignTop, which would push the line to the upper edge of the box.
        // The mask keeps only the horizontal part, so AlignRight with AlignTop becomes AlignRight
        // and the text stays centred vertically.
        w()->setAlignment(to_alignment(box_.alignment()) & Qt::AlignHorizontal_Mask);
    }

    toolkit::TextBox& box_;
};

class PlainView final : public WidgetView<QPlainTextEdit> {
public:
    PlainView(toolkit::TextBox& box, QWidget* parent, InputGate& gate)
        : WidgetView(box, parent, gate, Colors::Base), box_(box) {
        w()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w()->setVerticalScrollBarPolicy(box.scrollbar() ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
        w()->setReadOnly(box.locked());
        w()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab goes on to the next control, as in the old text box.
        w()->setTabChangesFocus(true);
        QObject::connect(w(), &QPlainTextEdit::textChanged, w(), [this] {
            input([this, value = from_widget_text(w()->toPlainText())] { box_.user_type(value); });
        });
    }

private:
    void sync_content() override {
        if (from_widget_text(w()->toPlainText()) != box_.text()) {
            // A box that cut what was typed (its longest text) keeps the cursor where the
            // user was typing, not at the start.
            const int position = w()->textCursor().position();
            w()->setPlainText(to_widget_text(box_.text()));
            QTextCursor cursor = w()->textCursor();
            cursor.setPosition(std::min(position, w()->document()->characterCount() - 1));
            w()->setTextCursor(cursor);
        }
    }

    toolkit::TextBox& box_;
};

class PictureView final : public WidgetView<QLabel> {
public:
    PictureView(toolkit::PictureBox& box, QWidget* parent, InputGate& gate)
        : WidgetView(box, parent, gate, Colors::Window), box_(box) {
        w()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Controls standing in the picture box become children of the label and are drawn over its
    // picture.
    QWidget* container_widget() const override { return w(); }

private:
    void sync_content() override {
        // Compares the shared pointers, not the pixels, so a sync without a new picture costs no
        // conversion. synced_ lets the first pass through even when both pointers are null.
        if (shown_ != box_.picture() || !synced_) {
            shown_ = box_.picture();
            synced_ = true;
            // No picture, or one whose data is too short for its size, clears the label. A 2 by 2
            // picture needs 12 bytes in rows of 6; with 11, 11 / 6 gives 1 row, fewer than 2, and
            // to_qimage() returns a null image.
            const QImage image = shown_ ? to_qimage(*shown_) : QImage();
            w()->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
        }
        // With stretch the picture is scaled to fill the label; without it the picture keeps its
        // own size from the top left corner and is cut at the edges.
        w()->setScaledContents(box_.stretch());
        set_border(*w(), box_.border());
    }

    toolkit::PictureBox& box_;
    // Holding a reference keeps the shown picture alive, so a new one cannot take over its address
    // and pass for unchanged.
    toolkit::PictureRef shown_;
    bool synced_ = false;
};

// The old bar's keys: Right, Down and Page Down move the thumb towards the maximum, Left,
// Up and Page Up towards the minimum, Home and End to the ends. A QScrollBar turns some of
// them the other way.
class KeyedScrollBar final : public QScrollBar {
public:
    explicit KeyedScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        SliderAction action = SliderNoAction;
        switch (event->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down:
                action = SliderSingleStepAdd;
                break;
            case Qt::Key_Left:
            case Qt::Key_Up:
                action = SliderSingleStepSub;
                break;
            case Qt::Key_PageDown:
                action = SliderPageStepAdd;
                break;
            case Qt::Key_PageUp:
                action = SliderPageStepSub;
                break;
            case Qt::Key_Home:
                action = SliderToMinimum;
                break;
            case Qt::Key_End:
                action = SliderToMaximum;
                break;
            default:
                QScrollBar::keyPressEvent(event);
                return;
        }
        triggerAction(action);
        event->accept();
    }
};

class ScrollView final : public WidgetView<KeyedScrollBar> {
public:
    ScrollView(toolkit::HScrollBar& bar, QWidget* parent, InputGate& gate)
        : WidgetView(bar, parent, gate, Colors::None), bar_(bar) {
        // The model's Change comes when the thumb is let go, not while it is dragged.
        w()->setTracking(false);
        w()->setSingleStep(1);
        // Tab reaches the bar; its arrow keys move it by 1, Page Up and Down by the large step.
        w()->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(w(), &QScrollBar::valueChanged, w(),
                         [this](int value) { input([this, value] { bar_.user_scroll(value); }); });
    }

private:
    void sync_content() override {
        // The range must come before the value, because setValue() clamps to the range in force. A
        // new QScrollBar runs from 0 to 99: a value of 150 in a range up to 200 would end at 99 if
        // it were set first.
        w()->setRange(bar_.min(), bar_.max());
        w()->setPageStep(bar_.large_change());
        w()->setValue(bar_.value());
    }

    toolkit::HScrollBar& bar_;
};

// A menu of the bar or an entry of a menu. An entry that gets entries of its own opens a
// menu; the model's Click of a menu comes as the user opens it.
class MenuView final : public ControlView {
public:
    MenuView(Control& menu, const ViewParent& parent, InputGate& gate)
        : ControlView(menu), gate_(gate) {
        // An entry belongs to the menu it is in, a top-level menu to the bar. The owner is the Qt
        // parent of the action and of any submenu, and so deletes them.
        QWidget* owner =
            parent.menu != nullptr ? static_cast<QWidget*>(parent.menu) : parent.menu_bar;
        owner_ = owner;
        action_ = new QAction(owner);
        action_->setObjectName(to_qstring(menu.name()));
        owner->addAction(action_);
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            gate_.control_input(control(), [this] { control().user_click(); });
        });
    }

    QAction* action() const override { return action_; }

    // The first call turns the entry into a menu, so ask for it only when there is an entry to put
    // in; later calls return the same menu.
    QMenu* submenu() override {
        if (menu_ == nullptr) {
            // setMenu() does not take ownership of the menu, so it needs owner_ as its parent to
            // be deleted.
            menu_ = new QMenu(owner_);
            action_->setMenu(menu_);
            QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] {
                gate_.control_input(control(), [this] { control().user_click(); });
                // Its entries are about to be seen.
                gate_.flush();
            });
        }
        return menu_;
    }

    void sync() override {
        const QSignalBlocker blocker(action_);
        const Control& c = control();
        // A caption of a single hyphen stands for a separator line. The flag is set anew at each
        // sync, so a changed caption turns the line back into an entry.
        action_->setSeparator(c.caption() == "-");
        action_->setText(to_qstring(c.caption()));
        action_->setEnabled(c.enabled());
        action_->setVisible(c.visible());
    }

private:
    InputGate& gate_;
    QWidget* owner_ = nullptr;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace

// The view comes back unsynced. Null means that there is nothing to show, that the parent needed
// for the kind is missing, or that the control's class does not match its kind(), which the
// dynamic_casts check.
std::unique_ptr<ControlView> make_view(Control& control, const ViewParent& parent,
                                       InputGate& gate) {
    using toolkit::ControlKind;
    // Menus are settled before the widget parent is looked at, as they hang on a bar or another
    // menu and need no parent.widget.
    if (control.kind() == ControlKind::Menu) {
        if (parent.menu == nullptr && parent.menu_bar == nullptr) return nullptr;
        return std::make_unique<MenuView>(control, parent, gate);
    }
    QWidget* p = parent.widget;
    if (p == nullptr) return nullptr;
    switch (control.kind()) {
        case ControlKind::CommandButton:
            return std::make_unique<ButtonView>(control, p, gate);
        case ControlKind::CheckBox:
            if (auto* box = dynamic_cast<toolkit::CheckBox*>(&control)) {
                return std::make_unique<CheckView>(*box, p, gate);
            }
            return nullptr;
        case ControlKind::Label:
            return std::make_unique<LabelView>(control, p, gate);
        case ControlKind::Frame:
            return std::make_unique<FrameView>(control, p, gate);
        case ControlKind::ListBox:
        case ControlKind::DirList:
            if (auto* list = dynamic_cast<toolkit::ListControl*>(&control)) {
                return std::make_unique<ListView>(*list, p, gate);
            }
            return nullptr;
        case ControlKind::DriveList:
            if (auto* list = dynamic_cast<toolkit::ListControl*>(&control)) {
                return std::make_unique<DriveView>(*list, p, gate);
            }
            return nullptr;
        case ControlKind::TextBox:
            if (auto* box = dynamic_cast<toolkit::TextBox*>(&control)) {
                // The choice is final for this view: the two kinds use different widgets, so a
                // later change of multiline() needs a new view.
                if (box->multiline()) return std::make_unique<PlainView>(*box, p, gate);
                return std::make_unique<LineView>(*box, p, gate);
            }
            return nullptr;
        case ControlKind::PictureBox:
        case ControlKind::Image:
            if (auto* box = dynamic_cast<toolkit::PictureBox*>(&control)) {
                return std::make_unique<PictureView>(*box, p, gate);
            }
            return nullptr;
        case ControlKind::HScrollBar:
            if (auto* bar = dynamic_cast<toolkit::HScrollBar*>(&control)) {
                return std::make_unique<ScrollView>(*bar, p, gate);
            }
            return nullptr;
        case ControlKind::FileList:  // the hidden listings: never on screen
        case ControlKind::Timer:
        case ControlKind::Menu:
            return nullptr;
    }
    return nullptr;
}

}  // namespace qvn::qt
