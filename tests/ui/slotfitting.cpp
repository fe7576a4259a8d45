#include "tests/ui/slotfitting.h"

#include <climits>

SlotFitting fittingOf(const GenericAmp &amp)
{
    return { amp.programMaps, amp.configMap };
}

SlotFitting ownFittingOf(const GenericAmp &amp)
{
    SlotFitting own;
    const int family = amp.ampType();
    for (size_t program = 0; program < own.programs.size(); ++program)
        own.programs[program][family] = amp.programMaps[program].value(family);
    own.configuration[family] = amp.configMap.value(family);
    return own;
}

QStringList differences(const SlotFitting &was, const SlotFitting &is, const QStringList &ignored)
{
    QStringList lines;
    const auto compare
        = [&lines, &ignored](const QString &where, const configMapVars &a, const configMapVars &b) {
              for (auto page = a.begin(); page != a.end(); ++page) {
                  for (auto value = page.value().begin(); value != page.value().end(); ++value) {
                      if (ignored.contains(value.key()))
                          continue;
                      const int now = b.value(page.key()).value(value.key(), INT_MIN);
                      if (now != value.value())
                          lines << QString("%1/%2/%3: %4 -> %5")
                                       .arg(where)
                                       .arg(page.key())
                                       .arg(value.key())
                                       .arg(value.value())
                                       .arg(now);
                  }
              }
          };
    for (int program = 0; program < int(was.programs.size()); ++program)
        compare(
            QString::number(program), was.programs[size_t(program)], is.programs[size_t(program)]);
    compare("config", was.configuration, is.configuration);
    return lines;
}
