#ifndef UI_WIDGETS_FITTINGPAGE_H
#define UI_WIDGETS_FITTINGPAGE_H

// What the main window and the instrument screen ask of a page of the
// fitting: the tuning, instrument, adviser, pre-fitting and finalization
// screens. A page answers only what concerns it.
class FittingPage
{
public:
    // The page's instrument and database status stacks look again.
    virtual void synchronizedNotification(bool forceCheck) = 0;
    // The undo button of a page that has one follows the window's history.
    virtual void disableUndoButton(bool) { }
    // The shown page follows a changed tube or receiver of either slot ...
    virtual void showCouplerChange() { }
    // ... or a changed tip of one slot (device1: slot 0).
    virtual void showTipChange(bool) { }

protected:
    ~FittingPage() = default;
};

#endif
