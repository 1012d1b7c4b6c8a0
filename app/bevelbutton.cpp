/*
 * Starts the button neither default nor auto-default, so Return skips it.
 */
#include "app/bevelbutton.h"

BevelButton::BevelButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
}
