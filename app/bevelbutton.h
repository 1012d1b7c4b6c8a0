#pragma once

#include <QPushButton>

// A large button that shows only its caption ("START", "OPEN").
class BevelButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BevelButton(QWidget *parent = nullptr);
};
