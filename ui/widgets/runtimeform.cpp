#include "ui/widgets/runtimeform.h"

#include <QFile>
#include <QUiLoader>
#include <QVBoxLayout>

#include "app/log.h"
#include "app/stylesheet.h"

namespace
{

class FormLoader : public QUiLoader
{
public:
    explicit FormLoader(const QVector<RuntimeForm::OwnClass> &ownClasses)
        : ownClasses(ownClasses)
    {
    }

    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        for (const RuntimeForm::OwnClass &own : ownClasses) {
            if (own.name == className) {
                QWidget *widget = own.make(parent);
                widget->setObjectName(name);
                return widget;
            }
        }
        return QUiLoader::createWidget(className, parent, name);
    }

private:
    const QVector<RuntimeForm::OwnClass> &ownClasses;
};

} // namespace

RuntimeForm::RuntimeForm(
    QWidget *screen, const QString &fileName, const QVector<OwnClass> &ownClasses)
    : screen(screen)
{
    QFile file(styleFolder() + "/" + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    FormLoader loader(ownClasses);
    form = loader.load(&file, screen);
    file.close();
}

bool RuntimeForm::finish()
{
    if (!form)
        return false;
    if (!complete) {
        Log("errors.log", 4) << "Form file of " << screen->metaObject()->className()
                             << " lacks widgets the screen uses; the built-in form is used.";
        delete form;
        form = nullptr;
        return false;
    }
    auto *layout = new QVBoxLayout(screen);
    layout->addWidget(form);
    screen->resize(form->size());
    QMetaObject::connectSlotsByName(screen);
    return true;
}
