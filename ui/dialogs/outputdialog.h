#ifndef UI_DIALOGS_OUTPUTDIALOG_H
#define UI_DIALOGS_OUTPUTDIALOG_H

#include <functional>

#include <QMainWindow>

class QPushButton;
class QTextBrowser;
class Ui_OutputDialog;

// A window that shows a long text, read from a file or appended by the
// program, read-only, with Close and on request Clear and Save (as a text
// file). It deletes itself when it is closed; the opener keeps no pointer.
class OutputDialog : public QMainWindow
{
    Q_OBJECT

public:
    // The buttons flags take Qt's standard-button values: Ok (1024) shows Save
    // and offers to save before closing, Save (2048) shows Save, SaveAll (4096)
    // shows Clear. Close is always there.
    OutputDialog(QWidget *parent, const QString &fileName, const QString &title, int buttons,
        Qt::WindowModality modality);
    OutputDialog(QWidget *parent, const QString &title, int buttons, Qt::WindowModality modality);
    ~OutputDialog() override;

    // Appends the text as a paragraph of its own; returns 0.
    int appendText(const QString &text);
    void saveText();
    void clearText();

    // Asks for the file a save goes to (empty: cancelled). The program's
    // chooser is a save-file dialog in the user's Documents folder; tests put
    // their own in its place.
    using FileChooser = std::function<QString(QWidget *parent)>;
    static void setFileChooser(FileChooser chooser);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pbSave_clicked();
    void on_pbClose_clicked();
    void on_pbClear_clicked();

private:
    void loadForm(const QString &formFile);
    void setButtons(int buttons);
    void showFile(const QString &fileName);
    // False when the chosen file could not be written (the user was told);
    // true when it was, or when no file was chosen.
    bool saveToChosenFile();

    Ui_OutputDialog *ui = nullptr;
    QTextBrowser *tbMessage = nullptr;
    QPushButton *pbClear = nullptr;
    QPushButton *pbSave = nullptr;
    QPushButton *pbClose = nullptr;
    bool textSaved = false;
    bool remindToSave = false;
};

#endif
