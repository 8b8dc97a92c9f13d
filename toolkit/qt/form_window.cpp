// A form's top-level window.
#include "toolkit/qt/form_window.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "toolkit/controls.h"
#include "toolkit/qt/convert.h"

namespace qvn::qt {

namespace {

// Some window managers give every titled window its close, minimise and maximise boxes
// whatever it asks for; a title bar without all three is drawn by the window itself.
bool own_title(const toolkit::WindowStyle& style) {
    return style.title_bar && !(style.close_box && style.min_box && style.max_box);
}

// A tool window keeps off the taskbar. Only a dialog or a tool window is made transient for
// its owner, so a window that opens with one is a dialog.
Qt::WindowFlags flags_for(const toolkit::WindowStyle& style, bool owned) {
    Qt::WindowFlags flags = !style.taskbar ? Qt::Tool : owned ? Qt::Dialog : Qt::Window;
    if (!style.title_bar || own_title(style)) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.close_box) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (style.min_box) flags |= Qt::WindowMinimizeButtonHint;
    if (style.max_box && style.resizable) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

// The title bar of a window that draws its own: the program's icon and the caption on the
// old desktop's blue, grey while another window is active. Dragging it moves the window.
class CaptionBar final : public QWidget {
public:
    CaptionBar(QWidget* parent, int height, const toolkit::WindowStyle& style) : QWidget(parent) {
        setFixedHeight(height);
        // Right to left, as the old title bar had them; a close box ends the row.
        if (style.close_box) buttons_.push_back(Box::Close);
        if (style.max_box && style.resizable) buttons_.push_back(Box::Maximize);
        if (style.min_box) buttons_.push_back(Box::Minimize);
    }

    void set_caption(const QString& caption) {
        if (caption_ == caption) return;
        caption_ = caption;
        update();
    }
    void set_icon(const QIcon& icon) {
        icon_ = icon;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool active = window()->isActiveWindow();
        QLinearGradient shade(0, 0, width(), 0);
        shade.setColorAt(0, active ? QColor(0x00, 0x00, 0x80) : QColor(0x80, 0x80, 0x80));
        shade.setColorAt(1, active ? QColor(0x10, 0x84, 0xD0) : QColor(0xB5, 0xB5, 0xB5));
        painter.fillRect(rect(), shade);
        int left = 2;
        if (!icon_.isNull()) {
            const int side = height() - 2;
            icon_.paint(&painter, QRect(left, 1, side, side));
            left += side + 3;
        }
        QFont font = this->font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(active ? Qt::white : QColor(0xC0, 0xC0, 0xC0));
        const int right = buttons_.empty() ? width() : box_rect(buttons_.size() - 1).left();
        painter.drawText(QRect(left, 0, right - left - 2, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, caption_);
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            paint_box(painter, box_rect(i), buttons_[i], pressed_ == static_cast<int>(i));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        pressed_ = box_at(event->position().toPoint());
        if (pressed_ >= 0) {
            update();
        } else if (window()->windowHandle() != nullptr) {
            window()->windowHandle()->startSystemMove();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const int pressed = std::exchange(pressed_, -1);
        if (pressed < 0) return;
        update();
        if (box_at(event->position().toPoint()) != pressed) return;
        switch (buttons_[static_cast<std::size_t>(pressed)]) {
            case Box::Close:
                window()->close();  // the model decides, as for the window manager's close
                break;
            case Box::Minimize:
                window()->showMinimized();
                break;
            case Box::Maximize:
                window()->isMaximized() ? window()->showNormal() : window()->showMaximized();
                break;
        }
    }

private:
    enum class Box { Close, Maximize, Minimize };
    static constexpr int kBoxWidth = 16;
    static constexpr int kBoxHeight = 14;

    QRect box_rect(std::size_t i) const {
        // The close box stands apart from the other two.
        int right = width() - 2 - static_cast<int>(i) * kBoxWidth;
        if (i > 0 && buttons_[0] == Box::Close) right -= 2;
        return {right - kBoxWidth, (height() - kBoxHeight) / 2, kBoxWidth, kBoxHeight};
    }
    int box_at(const QPoint& at) const {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (box_rect(i).contains(at)) return static_cast<int>(i);
        }
        return -1;
    }
    static void paint_box(QPainter& painter, const QRect& r, Box box, bool down) {
        painter.fillRect(r, QColor(0xC0, 0xC0, 0xC0));
        const QRect edge = r.adjusted(0, 0, -1, -1);
        painter.setPen(down ? QColor(0x40, 0x40, 0x40) : Qt::white);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(down ? Qt::white : QColor(0x40, 0x40, 0x40));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
        const QRect glyph = r.adjusted(4, 3, -5, -4).translated(down ? 1 : 0, down ? 1 : 0);
        painter.setPen(QPen(Qt::black, 1));
        switch (box) {
            case Box::Close:
                painter.drawLine(glyph.topLeft(), glyph.bottomRight());
                painter.drawLine(glyph.topLeft() + QPoint(1, 0),
                                 glyph.bottomRight() + QPoint(1, 0));
                painter.drawLine(glyph.bottomLeft(), glyph.topRight());
                painter.drawLine(glyph.bottomLeft() + QPoint(1, 0),
                                 glyph.topRight() + QPoint(1, 0));
                break;
            case Box::Minimize:
                painter.fillRect(QRect(glyph.left(), glyph.bottom() - 1, glyph.width() - 1, 2),
                                 Qt::black);
                break;
            case Box::Maximize:
                painter.drawRect(glyph);
                painter.drawLine(glyph.topLeft() + QPoint(0, 1), glyph.topRight() + QPoint(0, 1));
                break;
        }
    }

    std::vector<Box> buttons_;
    QString caption_;
    QIcon icon_;
    int pressed_ = -1;
};

FormWindow::FormWindow(toolkit::Form& form, InputGate& gate)
    : QWidget(nullptr, flags_for(form.style(), false)), form_(form), gate_(gate) {
    setObjectName(to_qstring(form.name()));
    own_border_ = !form.style().title_bar && form.style().border;
    auto* layout = new QVBoxLayout(this);
    const int margin = frame_width();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    if (own_title(form.style())) {
        caption_bar_ = new CaptionBar(this, kCaptionHeight, form.style());
        caption_bar_->setObjectName(QStringLiteral("caption"));
        layout->addWidget(caption_bar_);
    }
    client_ = new QWidget(this);
    layout->addWidget(client_, 1);
    setAutoFillBackground(true);
    build_views();
}

// The views go before the widgets they point at, which their parents delete. A dialog
// window standing on this one belongs to the view, not to this window.
FormWindow::~FormWindow() {
    views_.clear();
    for (FormWindow* dialog : findChildren<FormWindow*>(Qt::FindDirectChildrenOnly))
        dialog->setParent(nullptr);
}

QMenuBar* FormWindow::menu_bar() {
    if (menu_bar_ == nullptr) {
        menu_bar_ = new QMenuBar(this);
        // Below a title bar of our own, if any.
        static_cast<QVBoxLayout*>(layout())->insertWidget(caption_bar_ != nullptr ? 1 : 0,
                                                          menu_bar_);
    }
    return menu_bar_;
}

int FormWindow::frame_width() const {
    if (caption_bar_ != nullptr || own_title(form_.style())) return kOwnFrame;
    return own_border_ ? 1 : 0;
}

void FormWindow::build_views() {
    // Containers come before what stands in them, as each control names its container
    // when it is made.
    std::unordered_map<const toolkit::Control*, ControlView*> made;
    for (const auto& owned : form_.controls()) {
        toolkit::Control& control = *owned;
        ViewParent parent;
        ControlView* container = nullptr;
        if (control.container() != nullptr) {
            auto it = made.find(control.container());
            if (it != made.end()) container = it->second;
        }
        if (control.kind() == toolkit::ControlKind::Menu) {
            if (control.container() == nullptr) {
                parent.menu_bar = menu_bar();
            } else if (container != nullptr) {
                parent.menu = container->submenu();
            }
        } else {
            QWidget* holder = container != nullptr ? container->container_widget() : nullptr;
            parent.widget = holder != nullptr ? holder : client_;
        }
        if (auto view = make_view(control, parent, gate_)) {
            made[&control] = view.get();
            views_.push_back(std::move(view));
        }
    }
    for (const auto& view : views_)
        view->sync();
}

QSize FormWindow::widget_size() const {
    int width = to_pixels(form_.width());
    int height = to_pixels(form_.height());
    const int menu = menu_bar_ != nullptr ? menu_bar_->sizeHint().height() : 0;
    const int border = 2 * frame_width();
    const int caption = caption_bar_ != nullptr ? kCaptionHeight : 0;
    if (form_.client_sized()) {
        width += border;
        height += border + caption + menu;
    } else if (form_.style().title_bar && caption_bar_ == nullptr) {
        // The model gives the outer size; Qt sizes what lies inside the frame.
        width -= kFrameWidth;
        height -= kFrameHeight;
    }
    return {std::max(width, 1), std::max(height, 1)};
}

void FormWindow::sync(QWidget* owner) {
    syncing_ = true;
    setWindowTitle(to_qstring(form_.caption()));
    if (caption_bar_ != nullptr) caption_bar_->set_caption(to_qstring(form_.caption()));
    QPalette palette;
    palette.setColor(QPalette::Window, to_qcolor(form_.backcolor()));
    setPalette(palette);

    // Only a size the model changed is applied: a user's resizing stays until then.
    const QSize size = widget_size();
    if (size != sized_to_) {
        sized_to_ = size;
        if (form_.style().resizable) {
            resize(size);
        } else {
            setFixedSize(size);
        }
    }
    const QPoint at(to_pixels(form_.left()), to_pixels(form_.top()));
    if (at != placed_at_) {
        placed_at_ = at;
        move(at);
    }
    const bool shown = form_.loaded() && form_.visible();
    const bool opens = shown && !isVisible();
    if (opens) {
        set_owner(owner);
        painted_ = false;
    }
    setVisible(shown);
    syncing_ = false;
    if (opens && form_.enabled()) take_focus();
}

void FormWindow::set_owner(QWidget* owner) {
    // Set while the window is hidden: the window system reads both as it maps the window.
    // A parent keeps a window a window; Qt makes it transient for the parent's.
    if (parentWidget() != owner) setParent(owner, flags_for(form_.style(), owner != nullptr));
    setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::NonModal);
}

void FormWindow::take_focus() {
    raise();
    activateWindow();
    for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget* FormWindow::marked_button(bool cancel) const {
    for (const auto& view : views_) {
        const auto* button = dynamic_cast<const toolkit::CommandButton*>(&view->control());
        if (button == nullptr || !(cancel ? button->is_cancel() : button->is_default())) continue;
        if (button->reachable()) return view->widget();
    }
    return nullptr;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // What the focused control left unhandled comes here.
    QWidget* target = nullptr;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            target = qobject_cast<QPushButton*>(focusWidget());
            if (target == nullptr) target = marked_button(false);
        } else if (event->key() == Qt::Key_Escape) {
            target = marked_button(true);
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(target)) {
        button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::set_program_icon(const QIcon& icon) {
    if (!form_.style().icon) return;
    setWindowIcon(icon);
    if (caption_bar_ != nullptr) caption_bar_->set_icon(icon);
}

void FormWindow::changeEvent(QEvent* event) {
    // The title bar we draw shows whether the window is the active one.
    if (event->type() == QEvent::ActivationChange && caption_bar_ != nullptr)
        caption_bar_->update();
    QWidget::changeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The model decides: when the form unloads, the next sync hides the window.
    event->ignore();
    gate_.form_input(form_, [this] { form_.user_close(); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (syncing_ || !isVisible()) return;
    // Only a place other than the one we gave is the user's: a left of 2092.5 twips shown
    // at 140 pixels must not come back as 2100.
    const QPoint at = pos();
    if (at == placed_at_) return;
    placed_at_ = at;
    form_.user_moved(at.x() * 15.0, at.y() * 15.0);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (syncing_ || !isVisible() || !form_.style().resizable || event->size() == sized_to_) return;
    // The user's size, in the model's terms: what lies inside our own frame and menu bar
    // when the form gives its client area.
    QSize inside = event->size();
    if (form_.client_sized()) {
        const int menu = menu_bar_ != nullptr ? menu_bar_->sizeHint().height() : 0;
        const int caption = caption_bar_ != nullptr ? kCaptionHeight : 0;
        inside -= QSize(2 * frame_width(), 2 * frame_width() + caption + menu);
    }
    sized_to_ = event->size();
    gate_.form_input(form_, [this, inside] {
        form_.user_resized(inside.width() * 15.0, inside.height() * 15.0);
    });
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    painted_ = true;
    QPainter painter(this);
    if (caption_bar_ != nullptr) {
        // The old raised dialog frame: light outside, shadow inside.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        const QRect inner = r.adjusted(1, 1, -1, -1);
        painter.setPen(Qt::white);
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
        return;
    }
    if (!own_border_) return;
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace qvn::qt
