#ifndef APP_PARAMNAMEORDER_H
#define APP_PARAMNAMEORDER_H

#include <QString>

// Order of parameter names in dumps and printed pages: C2_TK before C10_TK,
// input_gain before input_mux.
bool paramNameLessThan(const QString &a, const QString &b);

#endif
