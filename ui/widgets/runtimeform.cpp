#include "ui/widgets/runtimeform.h"

#include <QFile>
#include <QUiLoader>
#include <QVBoxLayout>

#include "app/log.h"
#include "app/stylesheet.h"

RuntimeForm::RuntimeForm(QWidget *screen, const QString &fileName)
    : screen(screen)
{
    QFile file(styleFolder() + "/" + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QUiLoader loader;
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
