/*
 * Maps program numbers to ParamsDictionary objects held by reference. Item hands out the stored
 * object itself, so a change made through it shows here as well; the copy constructor, by
 * contrast, clones the programs. toSortedDictionary returns plain nested maps that are independent
 * of the COM objects.
 */
#include "bridge/programsdictionary.h"

ProgramsDictionary::ProgramsDictionary() = default;

ProgramsDictionary::ProgramsDictionary(const ProgramsDictionary &source)
    : com::Object()
{
    for (int key : source.entries_.keys()) {
        const com::Ptr<ParamsDictionary> program = source.entries_.value(key);
        // Cloning keeps the two dictionaries from sharing a program; a null program stays null.
        entries_.add(key,
            program ? com::Ptr<ParamsDictionary>::adopt(new ParamsDictionary(*program.get()))
                    : program);
    }
}

void ProgramsDictionary::Add(int key, ParamsDictionary *value)
{
    // The store takes a reference of its own, so the caller keeps the one it holds.
    entries_.add(key, com::Ptr<ParamsDictionary>::share(value));
}

void ProgramsDictionary::Remove(int key)
{
    entries_.remove(key);
}

ParamsDictionary *ProgramsDictionary::Item(int key) const
{
    // The temporary holds its own reference and detach passes it to the caller, who must release
    // it. An absent key gives null here, where ParamsDictionary throws.
    return com::Ptr<ParamsDictionary>(entries_.value(key)).detach();
}

void ProgramsDictionary::Item(int key, ParamsDictionary *value)
{
    entries_.setItem(key, com::Ptr<ParamsDictionary>::share(value));
}

quint8 ProgramsDictionary::Contains(int key) const
{
    return entries_.contains(key) ? 1 : 0;
}

IntCollection *ProgramsDictionary::Keys() const
{
    auto *keys = new IntCollection;
    for (int key : entries_.keys())
        keys->Add(key);
    return keys;
}

int ProgramsDictionary::Count() const
{
    return entries_.count();
}

void ProgramsDictionary::Clear()
{
    entries_.clear();
}

void ProgramsDictionary::CopyTo(QVariantList &array, int index) const
{
    entries_.copyTo(array, index);
}

com::Enumerator *ProgramsDictionary::GetEnumerator() const
{
    return new com::Enumerator(entries_.entryVariants());
}

QMap<int, QMap<QString, int>> ProgramsDictionary::toSortedDictionary() const
{
    QMap<int, QMap<QString, int>> sorted;
    for (int key : entries_.keys()) {
        const com::Ptr<ParamsDictionary> program = entries_.value(key);
        // A null program becomes an empty map, so its number still appears in the result.
        sorted.insert(key, program ? program->toSortedDictionary() : QMap<QString, int>());
    }
    return sorted;
}
