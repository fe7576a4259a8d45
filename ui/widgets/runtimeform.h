#ifndef UI_WIDGETS_RUNTIMEFORM_H
#define UI_WIDGETS_RUNTIMEFORM_H

#include <functional>

#include <QString>
#include <QVector>
#include <QWidget>

// A screen's form file from the style folder, loaded in place of its built-in
// form: the loaded widget fills the screen, and the screen's code reaches the
// widgets it uses by their object names.
class RuntimeForm
{
public:
    // A widget class of the suite's own that the screen's form holds, made
    // under its class name.
    struct OwnClass {
        QString name;
        std::function<QWidget *(QWidget *parent)> make;
    };
    template <class T> static OwnClass ownClass(const char *name)
    {
        return { QString::fromLatin1(name), [](QWidget *parent) { return new T(parent); } };
    }

    // Loads "<style folder>/<fileName>" as a child of the screen; nothing is
    // loaded when the file cannot be opened or read as a form. A widget of one
    // of the own classes is made as that class, any other as Qt's loader makes it.
    RuntimeForm(QWidget *screen, const QString &fileName, const QVector<OwnClass> &ownClasses = {});

    bool isLoaded() const { return form != nullptr; }

    // Points member at the loaded widget of that object name; a missing one
    // leaves the form incomplete.
    template <class T> void bind(T *&member, const char *objectName)
    {
        member = form ? form->findChild<T *>(QString::fromLatin1(objectName)) : nullptr;
        if (!member)
            complete = false;
    }

    // True when every bound widget was found. An incomplete form is removed
    // again, so the screen can set up its built-in form instead.
    bool finish();

private:
    QWidget *screen;
    QWidget *form = nullptr;
    bool complete = true;
};

#endif
