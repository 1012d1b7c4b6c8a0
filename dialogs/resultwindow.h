#pragma once

#include "app/dialogwindow.h"
#include "app/implicitinstance.h"

// The report on one attempt: scores and grades a closing of the breaker, or
// reports an overspeed trip.
class ResultWindow : public DialogWindow, public ImplicitInstance<ResultWindow>
{
    Q_OBJECT

public:
    ResultWindow();

    int score = 0; // the grade, 1 to 5, once the window has opened

protected:
    void Event_Open() override;
};
