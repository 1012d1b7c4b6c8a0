#pragma once

#include "app/implicitinstance.h"
#include "dialogs/secondarywindow.h"

class QStackedWidget;

// The report on one attempt: scores and grades a closing of the breaker, or
// reports an overspeed trip.
class ResultWindow : public SecondaryWindow, public ImplicitInstance<ResultWindow>
{
    Q_OBJECT

public:
    ResultWindow();

    int score = 0; // the grade, 1 to 5, once the window has opened

    struct Grading
    {
        int grade;
        const char *banner;
    };
    // The grade of a percentage score, first match wins.
    static Grading GradeOf(double percentScore);

    QPushButton *OKButton() const;
    Label *ScoreLabel() const;
    Label *Label10() const;
    Label *BannerLabel() const;
    Canvas *Canvas1() const;
    QStackedWidget *PagePanel1() const;
    Label *Label11() const;
    Label *Label12() const;
    Label *Label8() const;
    Label *Label9() const;
    Label *Label7() const;
    Label *Label2() const;
    Label *Label3() const;
    Label *Label1() const;
    Label *Label5() const;
    Label *Label6() const;
    Label *Label4() const;
    Label *Label13() const;

    static constexpr auto OKButton_Action = &SecondaryWindow::OKAction;
    void Canvas1_Paint(Canvas *sender, QPainter &g);

protected:
    void CreateControls0() override;
    void Event_Open() override;
};
