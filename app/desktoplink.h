#ifndef APP_DESKTOPLINK_H
#define APP_DESKTOPLINK_H

class QUrl;

// Hands the link to the desktop's default handler ("xdg-open") and does not
// wait for it. When the handler is missing, or ends without having opened the
// link (no browser), the user is told, with the link and the handler's reason.
void openDesktopLink(const QUrl &link);

#endif
