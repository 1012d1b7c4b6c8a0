/*
 * Builds a window's controls from its design rows, then links them for lookup and keyboard focus.
 * create() walks the rows in order: makeControl picks the Qt class for the row's kind on its
 * container, the control is recorded in made and byName, applyDesign sets geometry, font and
 * kind-specific style, and the row's bind attaches the handler. chainFocus later reads made to set
 * the tab order container by container.
 */
#include "app/controltable.h"

#include "app/bevelbutton.h"
#include "app/rectangle.h"
#include "app/windowtimer.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

// Array members are keyed by name and index, e.g. "Digit" with 3 gives "Digit(3)"; an index of -1
// keeps the bare name.
QString controlKey(const QString &name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

QObject *makeControl(const ControlRow &row, QWidget *container)
{
    switch (row.kind) {
    case ControlKind::Timer:
        // A timer is no widget and gets no container here; create() gives it the window as parent.
        return row.style.makeTimer ? row.style.makeTimer() : new WindowTimer;
    case ControlKind::Rectangle:
        return new Rectangle(container);
    case ControlKind::Label:
        return new Label(row.index, container);
    case ControlKind::GroupBox:
        return new QGroupBox(container);
    case ControlKind::PushButton:
        return new QPushButton(container);
    case ControlKind::BevelButton:
        return new BevelButton(container);
    case ControlKind::RadioButton:
        return new QRadioButton(container);
    case ControlKind::Canvas:
        return new Canvas(row.index, container);
    case ControlKind::PagePanel: {
        auto *panel = new QStackedWidget(container);
        for (int page = 0; page < row.style.pages; ++page)
            panel->addWidget(new QWidget(panel));
        return panel;
    }
    }
    return nullptr;
}

void applyDesign(const ControlRow &row, QObject *control, const QPoint &containerOrigin)
{
    control->setObjectName(QString::fromLatin1(row.name));
    const ControlStyle &style = row.style;

    // A timer has no place, font or text; only its period is designed.
    if (row.kind == ControlKind::Timer) {
        static_cast<WindowTimer *>(control)->setPeriod(style.period);
        return;
    }

    auto *widget = static_cast<QWidget *>(control);
    // Rows hold window coordinates; subtracting the container's origin moves them in, e.g. (120,
    // 80) on a box at (100, 50) lands at (20, 30).
    const QRect box(QPoint(row.left, row.top) - containerOrigin, QSize(row.width, row.height));
    widget->setGeometry(box);

    // The font is replaced only when the style asks for something; otherwise the control keeps the
    // font it inherits.
    if (style.bold || style.pointSize > 0 || style.underline) {
        QFont font = widget->font();
        font.setBold(style.bold);
        font.setUnderline(style.underline);
        if (style.pointSize > 0)
            font.setPointSize(style.pointSize);
        widget->setFont(font);
    }

    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ControlKind::Rectangle: {
        auto *lamp = static_cast<Rectangle *>(control);
        lamp->setFillColor(QColor::fromRgb(style.fill));
        lamp->setBorderThickness(style.border);
        break;
    }
    case ControlKind::Label: {
        auto *label = static_cast<Label *>(control);
        // After its font: a box too short for the text grows about its centre.
        label->setDesignedGeometry(box);
        label->setText(text);
        label->setAlignment(style.align);
        label->setTransparent(style.transparent);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(style.textColor));
        label->setPalette(palette);
        break;
    }
    case ControlKind::GroupBox:
        static_cast<QGroupBox *>(control)->setTitle(text);
        break;
    case ControlKind::PushButton:
    case ControlKind::BevelButton: {
        // Auto-default stays Qt's own choice: on in a dialog, off in the main window.
        auto *button = static_cast<QPushButton *>(control);
        button->setText(text);
        button->setDefault(style.isDefault);
        break;
    }
    case ControlKind::RadioButton:
        static_cast<QRadioButton *>(control)->setText(text);
        break;
    case ControlKind::PagePanel: {
        auto *panel = static_cast<QStackedWidget *>(control);
        panel->setAutoFillBackground(true);
        panel->setFocusPolicy(Qt::NoFocus);
        panel->setCurrentIndex(0);
        break;
    }
    case ControlKind::Canvas:
    case ControlKind::Timer:
        break;
    }
}

} // namespace

void ControlTable::create(std::span<const ControlRow> rows)
{
    for (const ControlRow &row : rows) {
        QWidget *container = clientArea;
        QPoint origin;
        // A non-empty placedOn names a container whose row must already have been created, in this
        // call or an earlier one.
        if (*row.placedOn) {
            container = static_cast<QWidget *>(find(QString::fromLatin1(row.placedOn)));
            if (row.page >= 0)
                container = static_cast<QStackedWidget *>(container)->widget(row.page);
            const ControlRow *containerRow = rowNamed(row.placedOn);
            origin = QPoint(containerRow->left, containerRow->top);
        }
        QObject *control = makeControl(row, container);
        // The window owns the timer, so it is deleted with the window.
        if (auto *timer = qobject_cast<WindowTimer *>(control)) {
            timer->setParent(window);
            timer->SetWindow(window);
        }
        // Only the row's address is kept, so the rows must outlive this table.
        made.push_back(&row);
        byName.insert(controlKey(QString::fromLatin1(row.name), row.index), control);
        // Designed before bind, so a handler attached there sees the control's final text and
        // geometry.
        applyDesign(row, control, origin);
        if (row.bind)
            row.bind(window, control);
    }
}

void ControlTable::chainFocus() const
{
    QWidget *previous = nullptr;
    auto visit = [&](auto &self, const char *container) -> void {
        std::vector<const ControlRow *> children;
        for (const ControlRow *row : made)
            if (row->kind != ControlKind::Timer && qstrcmp(row->placedOn, container) == 0)
                children.push_back(row);
        // Stable, so controls with equal tab values keep their creation order.
        std::stable_sort(children.begin(), children.end(),
                         [](const ControlRow *a, const ControlRow *b) { return a->tab < b->tab; });
        for (const ControlRow *row : children) {
            auto *widget = static_cast<QWidget *>(find(QString::fromLatin1(row->name), row->index));
            // Only controls that take Tab focus join the chain; the others are still visited as
            // containers below.
            if (widget->focusPolicy() & Qt::TabFocus) {
                if (previous)
                    QWidget::setTabOrder(previous, widget);
                previous = widget;
            }
            // Depth first: a container's contents follow it directly, before its next sibling.
            // Array members are not descended into, since placedOn carries a bare name.
            if (row->index < 0)
                self(self, row->name);
        }
    };
    visit(visit, "");
}

QObject *ControlTable::find(const QString &name, int index) const
{
    return byName.value(controlKey(name, index));
}

const ControlRow *ControlTable::rowNamed(const char *name) const
{
    // Matches by name alone, so for a control array the first member made answers.
    for (const ControlRow *row : made)
        if (qstrcmp(row->name, name) == 0)
            return row;
    return nullptr;
}
