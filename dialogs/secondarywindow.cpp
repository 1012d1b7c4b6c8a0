#include "dialogs/secondarywindow.h"

#include <QGroupBox>
#include <QStackedWidget>

namespace {

const DialogControlRow *rowNamed(std::span<const DialogControlRow> rows, const char *name)
{
    for (const DialogControlRow &row : rows)
        if (qstrcmp(row.name, name) == 0)
            return &row;
    return nullptr;
}

QWidget *makeControl(const DialogControlRow &row, QWidget *container)
{
    switch (row.kind) {
    case DialogControlKind::PushButton:
        return new QPushButton(container);
    case DialogControlKind::Label:
        return new Label(row.index, container);
    case DialogControlKind::Canvas:
        return new Canvas(row.index, container);
    case DialogControlKind::PagePanel: {
        auto *panel = new QStackedWidget(container);
        for (int page = 0; page < row.style.pages; ++page)
            panel->addWidget(new QWidget(panel));
        return panel;
    }
    case DialogControlKind::GroupBox:
        return new QGroupBox(container);
    case DialogControlKind::RadioButton:
        return new QRadioButton(container);
    }
    return nullptr;
}

void applyDesign(const DialogControlRow &row, QWidget *widget, const QPoint &containerOrigin)
{
    widget->setObjectName(QLatin1String(row.name));
    widget->setGeometry(QRect(QPoint(row.left, row.top) - containerOrigin, QSize(row.width, row.height)));

    const DialogControlStyle &style = row.style;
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
    case DialogControlKind::PushButton: {
        auto *button = static_cast<QPushButton *>(widget);
        button->setText(text);
        button->setDefault(style.isDefault);
        break;
    }
    case DialogControlKind::Label: {
        auto *label = static_cast<Label *>(widget);
        label->setText(text);
        label->setAlignment(style.align);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(style.textColor));
        label->setPalette(palette);
        break;
    }
    case DialogControlKind::Canvas:
        break;
    case DialogControlKind::PagePanel: {
        auto *panel = static_cast<QStackedWidget *>(widget);
        panel->setAutoFillBackground(true);
        panel->setFocusPolicy(Qt::NoFocus);
        panel->setCurrentIndex(0);
        break;
    }
    case DialogControlKind::GroupBox:
        static_cast<QGroupBox *>(widget)->setTitle(text);
        break;
    case DialogControlKind::RadioButton:
        static_cast<QRadioButton *>(widget)->setText(text);
        break;
    }
}

} // namespace

SecondaryWindow::SecondaryWindow(const DialogDesign &design)
    : DialogWindow(QString::fromUtf8(design.title), design.width, design.height)
{
}

void SecondaryWindow::OKAction(QPushButton *)
{
    Close();
}

void SecondaryWindow::CreateControls()
{
    CreateControls0();
}

void SecondaryWindow::createControls(std::span<const DialogControlRow> rows)
{
    QWidget *previousInFocusChain = nullptr;
    for (const DialogControlRow &row : rows) {
        QWidget *container = this;
        QPoint origin;
        if (*row.placedOn) {
            container = control<QWidget>(row.placedOn);
            if (row.page >= 0)
                container = static_cast<QStackedWidget *>(container)->widget(row.page);
            const DialogControlRow *containerRow = rowNamed(rows, row.placedOn);
            origin = QPoint(containerRow->left, containerRow->top);
        }
        QWidget *widget = makeControl(row, container);
        applyDesign(row, widget, origin);
        if (row.bind)
            row.bind(this, widget);

        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previousInFocusChain)
                setTabOrder(previousInFocusChain, widget);
            previousInFocusChain = widget;
        }
    }
}

Label *SecondaryWindow::labelMember(const char *name, int index) const
{
    const QList<Label *> members = findChildren<Label *>(QLatin1String(name));
    for (Label *member : members)
        if (member->Index() == index)
            return member;
    return nullptr;
}
