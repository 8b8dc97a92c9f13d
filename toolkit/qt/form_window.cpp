// A form's top-level window.
#include "toolkit/qt/form_window.h"

#include <algorithm>
#include <unordered_map>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "toolkit/controls.h"
#include "toolkit/qt/convert.h"

namespace qvn::qt {

namespace {

// A tool window keeps off the taskbar. Only a dialog or a tool window is made transient for
// its owner, so a window that opens with one is a dialog.
Qt::WindowFlags flags_for(const toolkit::WindowStyle& style, bool owned) {
    Qt::WindowFlags flags = !style.taskbar ? Qt::Tool : owned ? Qt::Dialog : Qt::Window;
    if (!style.title_bar) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.close_box) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (style.min_box) flags |= Qt::WindowMinimizeButtonHint;
    if (style.max_box && style.resizable) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

FormWindow::FormWindow(toolkit::Form& form, InputGate& gate)
    : QWidget(nullptr, flags_for(form.style(), false)), form_(form), gate_(gate) {
    setObjectName(to_qstring(form.name()));
    own_border_ = !form.style().title_bar && form.style().border;
    auto* layout = new QVBoxLayout(this);
    const int margin = own_border_ ? 1 : 0;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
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
        layout()->setMenuBar(menu_bar_);
    }
    return menu_bar_;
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
    const int border = own_border_ ? 2 : 0;
    if (form_.client_sized()) {
        width += border;
        height += border + menu;
    } else if (form_.style().title_bar) {
        // The model gives the outer size; Qt sizes what lies inside the frame.
        width -= kFrameWidth;
        height -= kFrameHeight;
    }
    return {std::max(width, 1), std::max(height, 1)};
}

void FormWindow::sync(QWidget* owner) {
    syncing_ = true;
    setWindowTitle(to_qstring(form_.caption()));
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
    if (form_.style().icon) setWindowIcon(icon);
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

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    painted_ = true;
    if (!own_border_) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace qvn::qt
