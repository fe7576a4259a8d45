#ifndef TESTS_UI_LAYOUTFAULTS_H
#define TESTS_UI_LAYOUTFAULTS_H

#include <QStringList>

class QWidget;

// The widget as a fault names it: "objectName (class)", or "in <parent's
// objectName> (class)" for a widget without a name of its own.
QString nameOf(const QWidget *widget);

// What a user sees cut or empty in a window as it is laid out now, one line
// per fault, "objectName (class): what":
//  - a shown label, button, check box, radio button, combo box, header
//    section, row header, tab or cell of a list or table in view whose text
//    does not fit its widget (a cell that wraps: a word of it; a chooser that
//    ends its text in an ellipsis and names it whole in its tip shows it
//    whole), a label's picture larger than the label, and a spin box whose
//    widest value (its minimum or maximum with prefix and suffix) does not fit
//    its edit field;
//  - a scroll area whose contents need a horizontal scroll bar, and a page
//    narrower than its layout needs;
//  - a button with neither text nor picture (an icon, or an image its style
//    sheet gives it);
//  - a group box or frame narrower than its own layout needs, and widgets
//    that one layout places over each other;
//  - a list whose columns leave part of it empty, or whose header is scrolled
//    sideways with no scroll bar to bring it back.
QStringList layoutFaults(QWidget *window);

#endif
