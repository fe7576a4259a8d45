/*
 * Turns a text transcription of the catalogue into FormatRow values, one line at a time.
 * readFormatRows hands the lines to a single Reader, which cuts a line into tokens and walks them
 * with a cursor, from the kind of line down to its labels. Family, next position, named lists and
 * earlier rows carry over between lines, so a family line must stand before its rows and a list
 * before its use. A parse error is thrown as an exception, which readFormatRows turns into a
 * message and an empty result.
 */
#include "tests/catalogue/formatrows.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <stdexcept>

namespace
{

struct Token {
    enum Kind { Text, Key, Word, Comma, Colon } kind;
    QString value;
};

// Quotes have no escape: a text or key ends at the next quote of its own kind, and spaces, commas
// and colons inside it are kept.
QVector<Token> tokensOf(const QString &line)
{
    QVector<Token> tokens;
    for (int i = 0; i < line.size();) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == '"' || c == '`') {
            const int end = line.indexOf(c, i + 1);
            if (end < 0)
                throw std::runtime_error("an open quote");
            tokens.append({ c == '"' ? Token::Text : Token::Key, line.mid(i + 1, end - i - 1) });
            i = end + 1;
        } else if (c == ',' || c == ':') {
            tokens.append({ c == ',' ? Token::Comma : Token::Colon, QString(c) });
            ++i;
        } else {
            // Only a space, comma or colon ends a word, so -20..0: gives the word -20..0 and then
            // a colon.
            int end = i;
            while (
                end < line.size() && !line[end].isSpace() && line[end] != ',' && line[end] != ':')
                ++end;
            tokens.append({ Token::Word, line.mid(i, end - i) });
            i = end;
        }
    }
    return tokens;
}

// The two lists run in parallel, one flag per text, so both must grow together; the append methods
// see to that.
struct Labels {
    QStringList texts;
    QVector<bool> nulls;

    void append(const QString &text, bool isNull = false)
    {
        texts << text;
        nulls << isNull;
    }
    void append(const Labels &other)
    {
        texts += other.texts;
        nulls += other.nulls;
    }
};

// A run "FIRST" to "LAST" by STEP: the number in the texts counts, the words
// around it stay; the decimals are the first's.
Labels run(const QString &first, const QString &last, double step)
{
    // The prefix is matched lazily so that a minus sign goes to the number: "-30 dB" splits into
    // an empty prefix, -30 and " dB".
    static const QRegularExpression number("^(\\D*?)(-?\\d+(?:\\.(\\d+))?)(.*)$");
    const QRegularExpressionMatch a = number.match(first);
    const QRegularExpressionMatch b = number.match(last);
    if (!a.hasMatch() || !b.hasMatch() || a.captured(1) != b.captured(1)
        || a.captured(4) != b.captured(4) || step <= 0)
        throw std::runtime_error("a run whose ends differ in more than their number");
    const double from = a.captured(2).toDouble();
    const double to = b.captured(2).toDouble();
    const int decimals = a.captured(3).size();
    // Rounding absorbs the binary error of the division: "0.0" to "-3.1" by 0.1 is 31 steps, hence
    // 32 labels. The step is a size without a sign; the ends give the direction.
    const int count = int(std::lround(std::fabs(to - from) / step)) + 1;
    const double direction = to < from ? -1.0 : 1.0;
    Labels labels;
    for (int i = 0; i < count; ++i) {
        // Worked out from the start each time, so that rounding errors do not add up along the
        // run.
        const double value = from + direction * i * step;
        labels.append(a.captured(1)
            + (decimals > 0 ? QString::number(value, 'f', decimals)
                            : QString::number(std::lround(value)))
            + a.captured(4));
    }
    return labels;
}

// The texts from first to last that count up the same way: 1 to 12, A to D.
QStringList counted(const QString &first, const QString &last)
{
    int prefix = 0;
    while (prefix < first.size() && prefix < last.size() && first[prefix] == last[prefix])
        ++prefix;
    // Digits shared by both ends belong to the number and are given back: `C10_TK` to `C16_TK`
    // first shares "C1", which shrinks to "C" so that 10 to 16 is counted.
    while (prefix > 0 && first[prefix - 1].isDigit())
        --prefix;
    int suffix = 0;
    while (suffix < first.size() - prefix && suffix < last.size() - prefix
        && first[first.size() - 1 - suffix] == last[last.size() - 1 - suffix])
        ++suffix;
    // The same at the other end: in "K11" to "K21" the common last 1 is part of both numbers, not
    // of the tail.
    while (suffix > 0 && first[first.size() - suffix].isDigit())
        --suffix;
    const QString from = first.mid(prefix, first.size() - prefix - suffix);
    const QString to = last.mid(prefix, last.size() - prefix - suffix);
    const QString head = first.left(prefix);
    const QString tail = first.right(suffix);
    QStringList texts;
    bool numbers = false;
    const int a = from.toInt(&numbers);
    if (numbers) {
        for (int i = a; i <= to.toInt(); ++i)
            texts << head + QString::number(i) + tail;
    } else if (from.size() == 1 && to.size() == 1) {
        for (QChar c = from[0]; c <= to[0]; c = QChar(c.unicode() + 1))
            texts << head + c + tail;
    } else {
        throw std::runtime_error("a run of keys that does not count");
    }
    return texts;
}

class Reader
{
public:
    QVector<FormatRow> rows;

    void read(const QString &line)
    {
        tokens = tokensOf(line);
        at = 0;
        if (tokens.isEmpty())
            return;
        if (isWord("family")) {
            ++at;
            family = number();
            expectWord("at");
            // Position of the next row. Later rows count on from here until another family line
            // sets it again.
            position = number();
        } else if (isWord("list")) {
            ++at;
            const QString name = word();
            expect(Token::Colon);
            // A second list of the same name replaces the first for the lines after it; rows
            // already read keep their labels.
            lists.insert(name, labels());
        } else {
            readRows();
        }
        // Leftover tokens mean that the line was only partly understood, so it is refused.
        if (at != tokens.size())
            throw std::runtime_error("more on the line than a row");
    }

private:
    // A row line is one or more key and name pairs, then a range or "like" with a family code and
    // key, then optional fields, then optional labels after a colon. All keys on the line share
    // that one shape.
    void readRows()
    {
        QStringList keys;
        QStringList names;
        do {
            keys << take(Token::Key);
            names << take(Token::Text);
            if (isWord("to")) {
                ++at;
                keys = counted(keys.takeLast(), take(Token::Key));
                names = counted(names.takeLast(), take(Token::Text));
            }
        } while (skip(Token::Comma));
        // Keys and names are counted separately, and the loop at the end indexes both with the
        // same i, so eight keys with seven names must stop here.
        if (keys.size() != names.size())
            throw std::runtime_error("keys and names do not count alike");
        FormatRow shape;
        if (isWord("like")) {
            ++at;
            const int code = number();
            const QString key = take(Token::Key);
            // Copies the whole earlier row. Its position, family, key and name are overwritten
            // below; range, step, default, class, flag and labels stay unless the line gives new
            // ones.
            shape = earlier(code, key);
        } else {
            const QStringList range = word().split("..");
            if (range.size() != 2)
                throw std::runtime_error("no range");
            shape.min = range[0].toInt();
            shape.max = range[1].toInt();
        }
        while (at < tokens.size() && tokens[at].kind == Token::Word) {
            const QString name = word();
            const int value = number();
            if (name == "step")
                shape.step = value;
            else if (name == "default")
                shape.defaultValue = value;
            else if (name == "class")
                shape.paramClass = value;
            else if (name == "flag")
                shape.printFlag = value;
            else
                throw std::runtime_error("an unknown field");
        }
        // Labels given here replace a copied row's list as a whole; without a colon the copied
        // labels stay.
        if (skip(Token::Colon)) {
            const Labels l = labels();
            shape.labels = l.texts;
            shape.nullLabels = l.nulls;
        }
        for (int i = 0; i < keys.size(); ++i) {
            FormatRow row = shape;
            // A line with eight keys takes eight positions in a row.
            row.position = position++;
            row.ampType = family;
            row.key = keys[i];
            row.displayName = names[i];
            rows << row;
        }
    }

    Labels labels()
    {
        Labels result;
        do {
            // Only the bare word counts as a null label; "null" in quotes is an ordinary text.
            if (isWord("null")) {
                ++at;
                result.append(QString(), true);
            } else if (at < tokens.size() && tokens[at].kind == Token::Word
                && tokens[at].value.startsWith('@')) {
                const QString name = word().mid(1);
                if (!lists.contains(name))
                    throw std::runtime_error("an unknown list");
                result.append(lists.value(name));
            } else {
                const QString first = take(Token::Text);
                if (isWord("to")) {
                    ++at;
                    const QString last = take(Token::Text);
                    expectWord("by");
                    // A step that is not a number converts to 0, which run() refuses.
                    result.append(run(first, last, word().toDouble()));
                } else {
                    result.append(first);
                }
            }
        } while (skip(Token::Comma));
        return result;
    }

    // The first match wins when a family has the same key twice, so "like" cannot reach the second
    // one.
    FormatRow earlier(int code, const QString &key) const
    {
        for (const FormatRow &row : rows)
            if (row.ampType == code && row.key == key)
                return row;
        throw std::runtime_error("a shape of no earlier row");
    }

    // Looks without moving the cursor, and is false past the end of the line. skip() moves on only
    // if the kind fits; take() throws if it does not.
    bool isWord(const char *w) const
    {
        return at < tokens.size() && tokens[at].kind == Token::Word && tokens[at].value == w;
    }
    bool skip(Token::Kind kind)
    {
        if (at < tokens.size() && tokens[at].kind == kind) {
            ++at;
            return true;
        }
        return false;
    }
    QString take(Token::Kind kind)
    {
        if (at >= tokens.size() || tokens[at].kind != kind)
            throw std::runtime_error("an unexpected word");
        return tokens[at++].value;
    }
    void expect(Token::Kind kind) { take(kind); }
    QString word() { return take(Token::Word); }
    void expectWord(const char *w)
    {
        if (word() != w)
            throw std::runtime_error("an unexpected word");
    }
    int number()
    {
        bool ok = false;
        const int value = word().toInt(&ok);
        if (!ok)
            throw std::runtime_error("no number");
        return value;
    }

    QVector<Token> tokens;
    int at = 0;
    int family = -1;
    int position = 0;
    QMap<QString, Labels> lists;
};

} // namespace

// All or nothing: the first bad line discards the rows read so far. problem is written only on
// failure, so its earlier content survives a success.
QVector<FormatRow> readFormatRows(const QString &path, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *problem = path + " cannot be read";
        return {};
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    Reader reader;
    // The count goes up for comment and blank lines too, so a message gives the line's real number
    // in the text.
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        if (line.trimmed().startsWith('#'))
            continue;
        try {
            reader.read(line);
        } catch (const std::exception &e) {
            *problem = QString("line %1: %2: %3").arg(number).arg(e.what(), line);
            return {};
        }
    }
    return reader.rows;
}
