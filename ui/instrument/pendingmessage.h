#ifndef UI_INSTRUMENT_PENDINGMESSAGE_H
#define UI_INSTRUMENT_PENDINGMESSAGE_H

#include <QString>

// The problems that one detection run collects, shown together in one box.
class PendingMessage
{
public:
    // Appended without a separator.
    void append(const QString &text);
    void clear();
    bool isEmpty() const;
    // Shows the collected text as an information box of the main window under
    // the title, then forgets it.
    void showInformation(const QString &title);
    QString text() const { return held; }

private:
    QString held;
};

// The one collector of the process.
extern PendingMessage glb_pendingMessage;

#endif
