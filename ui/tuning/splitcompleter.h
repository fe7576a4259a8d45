#ifndef UI_TUNING_SPLITCOMPLETER_H
#define UI_TUNING_SPLITCOMPLETER_H

#include <QCompleter>
#include <QString>
#include <QStringList>

// Completes only the last item of a list typed with separators; accepting a
// completion keeps the items typed before it.
class SplitCompleter : public QCompleter
{
    Q_OBJECT
    Q_PROPERTY(QString separator READ separator WRITE setSeparator
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit SplitCompleter(QObject *parent);
    SplitCompleter(QAbstractItemModel *model, QObject *parent);
    SplitCompleter(const QStringList &list, QObject *parent);
    ~SplitCompleter() override;

    QString separator() const { return m_separator; }
    QString pathFromIndex(const QModelIndex &index) const override;
    QStringList splitPath(const QString &path) const override;

public slots:
    void setSeparator(const QString &separator) { m_separator = separator; }

private:
    QString m_separator = " ";
    // What was typed before the last item, kept by splitPath for pathFromIndex.
    mutable QString leadingText;
};

#endif
