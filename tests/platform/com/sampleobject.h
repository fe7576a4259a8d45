/*
 * Supplies the COM tests with a class whose members cover what calls by name must handle:
 * overloads, a narrow integer, arrays, objects, an enumeration, output by reference and
 * exceptions. Count, Item, Add and Fill work on the public values list, which tests also set and
 * read directly.
 */
#ifndef TESTS_PLATFORM_COM_SAMPLEOBJECT_H
#define TESTS_PLATFORM_COM_SAMPLEOBJECT_H

#include <QVariantList>
#include <QVector>

#include "platform/com/comerror.h"
#include "platform/com/comobject.h"
#include "platform/com/enumerator.h"

// A small COM class with the member shapes the suite's servers use.
class SampleObject : public com::Object
{
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(int Count READ Count)
public:
    enum Mode { ModeOff = 0, ModeOn = 7 };
    Q_ENUM(Mode)

    int Count() const { return values.size(); }
    Q_INVOKABLE int Item(int index) const
    {
        // With three values, the indexes 0 to 2 pass; -1 and 3 throw.
        if (index < 0 || index >= values.size())
            throw com::Error("index out of range");
        return values.at(index);
    }
    // Replaces an existing element and does not grow the list, so index must be below Count().
    Q_INVOKABLE void Item(int index, int value) { values[index] = value; }
    Q_INVOKABLE void Add(short value) { values.append(value); }
    Q_INVOKABLE float Sum(const QVector<float> &numbers) const
    {
        float sum = 0;
        for (float number : numbers)
            sum += number;
        return sum;
    }
    Q_INVOKABLE quint8 IsNull(SampleObject *other) const { return other == nullptr; }
    // The caller owns the reference that the new object starts with.
    Q_INVOKABLE SampleObject *Make() const { return new SampleObject; }
    Q_INVOKABLE com::Enumerator *Walk() const { return new com::Enumerator({ 1 }); }
    Q_INVOKABLE int Length(com::Enumerator *walk) const { return walk->Next(9).size(); }
    // An empty values list writes 0, while array must already have an element at index.
    Q_INVOKABLE void Fill(QVariantList &array, int index) const { array[index] = values.value(0); }
    Q_INVOKABLE int Twice(SampleObject::Mode mode) const { return 2 * int(mode); }
    Q_INVOKABLE SampleObject::Mode CurrentMode() const { return ModeOn; }
    Q_INVOKABLE void Fail() const { throw std::logic_error("broken"); }

    QVector<int> values;
};

#endif
