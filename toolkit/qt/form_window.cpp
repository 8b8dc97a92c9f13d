// A form's top-level window.
#include "toolkit/qt/form_window.h"

#include <algorithm>
#include <unordered_map>

#include <QCloseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPalette>
#include <QVBoxLayout>

#include "toolkit/qt/convert.h"

namespace qvn::qt {

namespace {

Qt::WindowFlags flags_for(const toolkit::WindowStyle& style) {
    // A tool window keeps off the taskbar; it has no parent, so it stands on its own.
    Qt::WindowFlags flags = style.taskbar ? Qt::Window : Qt::Tool;
    if (!style.title_bar) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.close_box) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (style.min_box) flags |= Qt::WindowMinimizeButtonHint;
    if (style.max_box && style.resizable) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

FormWindow::FormWindow(toolkit::Form& form, InputGate& gate)
    : QWidget(nullptr, flags_for(form.style())), form_(form), gate_(gate) {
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

// The views go before the widgets they point at, which their parents delete.
FormWindow::~FormWindow() {
    views_.clear();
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

void FormWindow::sync() {
    syncing_ = true;
    setWindowTitle(to_qstring(form_.caption()));
    QPalette palette;
    palette.setColor(QPalette::Window, to_qcolor(form_.backcolor()));
    setPalette(palette);
    setEnabled(form_.enabled());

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
    setVisible(form_.loaded() && form_.visible());
    syncing_ = false;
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
    if (!own_border_) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace qvn::qt
