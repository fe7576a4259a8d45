/*
 * Splits the typed text at the separator so that matching sees the last item alone, then puts the
 * earlier text back in front of the accepted completion. The two steps share leadingText, so
 * splitPath must have run on the current text before pathFromIndex.
 */
#include "ui/tuning/splitcompleter.h"

SplitCompleter::SplitCompleter(QObject *parent)
    : QCompleter(parent)
{
}

SplitCompleter::SplitCompleter(QAbstractItemModel *model, QObject *parent)
    : QCompleter(model, parent)
{
}

SplitCompleter::SplitCompleter(const QStringList &list, QObject *parent)
    : QCompleter(list, parent)
{
}

SplitCompleter::~SplitCompleter() = default;

QStringList SplitCompleter::splitPath(const QString &path) const
{
    if (m_separator.isEmpty())
        return QCompleter::splitPath(path);
    const QString last = path.split(m_separator, Qt::KeepEmptyParts, Qt::CaseSensitive).last();
    // With "," as separator, "ab, cd" leaves "ab," here and returns "cd" for matching.
    leadingText = path.left(path.length() - last.length());
    return { last.trimmed() };
}

QString SplitCompleter::pathFromIndex(const QModelIndex &index) const
{
    if (m_separator.isNull())
        return QCompleter::pathFromIndex(index);
    if (!index.isValid())
        return QString();
    return leadingText + " " + QCompleter::pathFromIndex(index);
}
