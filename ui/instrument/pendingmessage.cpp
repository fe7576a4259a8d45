/*
 * Joins message texts in one process-wide string; showInformation does not test for an empty one,
 * so isEmpty has to be asked first.
 */
#include "ui/instrument/pendingmessage.h"

#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"

PendingMessage glb_pendingMessage;

void PendingMessage::append(const QString &text)
{
    held += text;
}

void PendingMessage::clear()
{
    held.clear();
}

bool PendingMessage::isEmpty() const
{
    return held.isEmpty();
}

void PendingMessage::showInformation(const QString &title)
{
    MsgBox::information("Information", glb_mainWindow, title, held, false);
    held.clear();
}
