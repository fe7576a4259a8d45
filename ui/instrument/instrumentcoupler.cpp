// The receiver and the tube and tip types of each slot kept in line with its
// model and with what was read from the instrument or the cloud database.
#include "ui/instrument/instrument.h"

#include <QApplication>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"

namespace
{

// The page the main window shows, when it is a page of the fitting.
FittingPage *shownPage()
{
    // Null without a main window, so callers test the pointer before using it.
    return glb_mainWindow ? glb_mainWindow->fittingPage(glb_mainWindow->currentPage()) : nullptr;
}

// The shown page follows changed tubes and receivers.
void refreshShownPage()
{
    if (FittingPage *page = shownPage())
        page->showCouplerChange();
}

// While a busy cursor is shown, a box gets the arrow.
class ArrowForBox
{
public:
    ArrowForBox()
    {
        // Qt returns null when no override cursor is set. Then, or when the arrow is already on
        // top, nothing is pushed.
        const QCursor *cursor = QApplication::overrideCursor();
        pushed = cursor && cursor->shape() != Qt::ArrowCursor;
        if (pushed)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowForBox()
    {
        // Qt keeps override cursors on a stack. Popping only what the constructor pushed brings
        // the busy cursor back and leaves a cursor set by other code alone.
        if (pushed)
            QApplication::restoreOverrideCursor();
    }

private:
    bool pushed = false;
};

} // namespace

// Picks the slot's receiver by the family model text, from the thin tube table for 0 and from the
// other table for 1. These are not the tubing codes kept in the amp: callers turn tubing 2 into 0
// and 3 into 1. With another tubeType the receiver stays as it is and only the log line is
// written.
void Instrument::setReceiverModel(int which_side, int tubeType)
{
    if (which_side != 0 && which_side != 1)
        return;
    GenericAmp &amp = glb_data.slot(which_side);
    const QString key = familyModelText(which_side);
    if (tubeType == 0 || tubeType == 1) {
        // The name must be set first, because the response below is looked up by it.
        amp.receiverName = tubeType == 0 ? library.receiverThinTubeByKey.value(key)
                                         : library.receiverByKey.value(key);
        // Not looked at: a response the driver refused is logged, and the driver
        // keeps the one it has.
        static_cast<void>(amp.Set_Rec_Response(receiverResponse(amp.receiverName)));
    }
    Log("instrument.log", 4) << "setReceiverModel(side: " << which_side
                             << ", tubeType(0=tt, 1=eh): " << tubeType
                             << "): receiverName = " << amp.receiverName;
}

// Settles both slots before telling anything, so that two unknown tubes give one box instead of
// two. Slots with ampType -1 are skipped and cannot raise the warning. simulateDefaults lets a
// slot without a live instrument take the thin tube silently.
void Instrument::checkCouplerType(bool simulateDefaults)
{
    bool unknown[2] = { false, false };
    for (int s : { 0, 1 }) {
        if (glb_data.slot(s).ampType() != -1)
            unknown[s] = setCouplerTypes(s, simulateDefaults);
    }
    Log("instrument.log", 4) << "checkCouplerType():  LEFT: Final Tube Type = "
                             << glb_data.ha1.currentTubingTypeName()
                             << ", Tip Type = " << glb_data.ha1.currentTipVentTypeName();
    Log("instrument.log", 4) << "checkCouplerType():  RIGHT: Final Tube Type = "
                             << glb_data.ha2.currentTubingTypeName()
                             << ", Tip Type = " << glb_data.ha2.currentTipVentTypeName();
    // Done ahead of the box, so the page is told of a substituted thin tube before the user is
    // sent to it.
    if (glb_data.ha1.ampType() != -1 || glb_data.ha2.ampType() != -1)
        refreshShownPage();
    if (!unknown[0] && !unknown[1]) {
        // A run without unknown tubes withdraws the mark of an earlier one, so showHelpingReminder
        // may remind again.
        couplerWarningShown = false;
        return;
    }
    QString text;
    if (unknown[0] && unknown[1])
        text = tr("Unknown tube types read from both left and right instruments. \n\nMake the "
                  "correct tube and/or "
                  "tip selections on the PreFitting page before proceeding, to ensure an accurate "
                  "fitting.\n");
    // One slot is named by the ear it drives, not by its place, as the screens
    // name it.
    else if (drivesLeftEar(unknown[0] ? 0 : 1))
        text = tr("Unknown tube type read from left instrument. \n\nMake the correct tube and/or "
                  "tip selections on "
                  "the PreFitting page before proceeding, to ensure an accurate fitting.\n");
    else
        text = tr("Unknown tube type read from right instrument. \n\nMake the correct tube and/or "
                  "tip selections on "
                  "the PreFitting page before proceeding, to ensure an accurate fitting.\n");
    // Lives to the end of the function, so the busy cursor returns only after the box call is
    // over.
    ArrowForBox arrow;
    MsgBox::information(
        "checkCouplerTypeError", this, tr("Warning! Select Tube and Tip Type"), text, false);
    // showHelpingReminder reads this to leave out its similar reminder once, then clears it.
    couplerWarningShown = true;
}

// One slot's receiver for its tubing type; true when the tubing type read was
// unknown and the thin tube was taken in its place.
bool Instrument::setCouplerTypes(int side, bool simulateDefaults)
{
    GenericAmp &amp = glb_data.slot(side);
    Log("instrument.log", 4) << (side == 0
            ? "checkCouplerType():  RIGHT: glb_data.ha1.hasMultipleReceiverVal() = "
            : "checkCouplerType():  LEFT: glb_data.ha2.hasMultipleReceiverVal() = ")
                             << amp.hasMultipleReceiverModels();
    Log("instrument.log", 4) << "checkCouplerType():  LEFT: Model Name = " << amp.getModelName()
                             << ", Model ID = " << amp.getModelId();
    Log("instrument.log", 4) << "checkCouplerType():  LEFT: start with Tube Type = "
                             << amp.currentTubingTypeName()
                             << ", Tip Type = " << amp.currentTipVentTypeName();
    bool unknown = false;
    // Here the tubing decides the receiver. Other models keep their receiver, and only the BTE
    // styles among them get a tubing type, taken from the model.
    if (amp.hasMultipleReceiverModels() == 1) {
        if (!amp.noLiveInstrument || !simulateDefaults) {
            const int tubing = amp.getTubingTypeKrtSide();
            // Tubing 2 is the thin tube and gives receiver type 0; 3 gives type 1. Codes 0 and 1
            // count as unknown, and a code outside 0 to 3 changes nothing.
            if (tubing == 2 || tubing == 3) {
                setReceiverModel(side, tubing == 2 ? 0 : 1);
            } else if (tubing == 0 || tubing == 1) {
                // The stored code is replaced as well, so tubing and receiver agree. A later call
                // then reads 2 and does not warn again.
                amp.setTubingTypeKrtSide(2, false);
                setReceiverModel(side, 0);
                unknown = true;
            }
        } else {
            // No instrument was read, so the thin tube is a plain default and unknown stays false.
            amp.setTubingTypeKrtSide(2, false);
            setReceiverModel(side, 0);
        }
    } else if (amp.getStyle().contains("BTE")) {
        // The model's own codes are two lower than the amp's: 0 is stored as 2, and 1 as 3.
        const int modelTubing = amp.getModelTubingType();
        if (modelTubing == 0 || modelTubing == 1)
            amp.setTubingTypeKrtSide(modelTubing == 0 ? 2 : 3, false);
    }
    // Run for every branch, and only after the tubing is settled, since the tip check, the name
    // list and the targets follow it.
    amp.revalidateTipVentType();
    amp.populateTipVentTypeNameList();
    amp.refreshTargets();
    return unknown;
}

// Applies the simulated tube and tip to one slot, slot 0 when device1 is true. Unlike
// setCouplerTypes it shows its own box for an unknown tube and leaves couplerWarningShown alone.
void Instrument::setCouplerTypesKrtSide(bool device1)
{
    const int side = device1 ? 0 : 1;
    GenericAmp &amp = glb_data.slot(side);
    const int tube = amp.getSimulatedTubingType();
    const int tip = amp.getSimulatedTipVentType();
    if (amp.hasMultipleReceiverModels() == 1) {
        // Stored as it came, so a code outside 0 to 3 stays in the amp with the receiver
        // unchanged; 0 and 1 are overwritten with 2 below.
        amp.setTubingTypeKrtSide(tube, false);
        if (tube == 2 || tube == 3) {
            setReceiverModel(side, tube == 2 ? 0 : 1);
        } else if (tube == 0 || tube == 1) {
            amp.setTubingTypeKrtSide(2, false);
            setReceiverModel(side, 0);
            // Tip 0 counts as unknown too, but is told only along with an unknown tube: tube 1
            // with tip 0 names both, tube 2 with tip 0 shows no box.
            const QString text = tip != 0 ? tr("Unknown tube type read from cloud database. "
                                               "\n\nMake the correct tube and/or tip type "
                                               "tip selections on the PreFitting page before "
                                               "proceeding, to ensure an accurate "
                                               "fitting.\n")
                                          : tr("Unknown tube and tip types read from cloud "
                                               "database. \n\nMake the correct tube and/or "
                                               "tip type tip selections on the PreFitting page "
                                               "before proceeding, to ensure an "
                                               "accurate fitting.\n");
            MsgBox::information("checkCouplerTypeError", this,
                tr("Warning!  Select Tube and Tip Type"), text, false);
        }
    }
    // The tip is set for every model, even where the tube was ignored, and must precede the
    // revalidation that checks it.
    amp.setTipVentTypeKrtSide(short(tip), false);
    amp.revalidateTipVentType();
    amp.populateTipVentTypeNameList();
    amp.refreshTargets();
    if (glb_data.ha1.ampType() == -1 && glb_data.ha2.ampType() == -1)
        return;
    if (FittingPage *page = shownPage())
        page->showTipChange(device1);
}
