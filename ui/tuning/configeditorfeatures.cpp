// The configuration editor's feature list: which catalogue records become
// features of which slot, the button codes that tie a feature to its controls,
// and the look-ups by name and by code.
#include "ui/tuning/configeditor.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"

namespace
{

// What one slot's instrument offers of the records of its family.
struct SlotOffer {
    GenericAmp &amp;
    bool ownList; // the model names its features
    bool volumeControl;

    explicit SlotOffer(GenericAmp &instrument)
        : amp(instrument)
        , ownList(!instrument.showInConfigEditor().isEmpty())
        , volumeControl(instrument.ampType() != -1 && instrument.hasVolumeControl())
    {
    }

    bool rejects(const AmpParameter &record) const
    {
        // An instrument with a list of its own passes records of any print flag here; buildRows
        // then gives a row only to the keys on that list.
        if (!ownList && record.printFlag != 1)
            return true;
        const bool vcKey = record.key.startsWith(QLatin1String("VC"), Qt::CaseInsensitive);
        if (vcKey && !volumeControl)
            return true;
        if (record.key == QLatin1String("Noise_Level") && glb_data.manufacturerId() == 39)
            return true;
        if (!vcKey)
            return false;
        const Family *family = familyOf(record.ampType);
        return family && family->vcModeLeavesOut && family->vcModeLeavesOut(amp, record.key);
    }
};

ConfigFeature featureOf(const AmpParameter &record, int slot)
{
    return ConfigFeature(record.ampType, record.key, record.displayName, record.paramClass, slot,
        record.min, record.max, record.step, record.valueLabels);
}

} // namespace

void ConfigEditor::populateFeatures()
{
    // Pointers returned earlier by findFeature or findFeatureByCode point into this list and end
    // here.
    features.clear();
    const SlotOffer offers[2] = { SlotOffer(glb_data.ha1), SlotOffer(glb_data.ha2) };
    for (const AmpParameter &record : ampParameters) {
        // The record of type -1 closes the catalogue. Stopping before the comparisons also keeps
        // it from matching an empty slot, whose type is -1 too.
        if (record.ampType == -1)
            break;
        if (record.paramClass != 2)
            continue;
        if (record.ampType == glb_data.ha1.ampType()) {
            // A record refused for slot 0 is not offered to slot 1 either.
            if (offers[0].rejects(record))
                continue;
            features.append(featureOf(record, 0));
        }
        // For two instruments of one type, slot 1's feature lands right after slot 0's, which the
        // codes of a shared row count on.
        if (record.ampType == glb_data.ha2.ampType() && !offers[1].rejects(record))
            features.append(featureOf(record, 1));
    }
}

// A row made from slot 0's feature at position 3 gets 24 on the left and 32 on the right, and 32
// is also the side-0 code of slot 1's feature at position 4. With only the second slot filled,
// side does not count. The last call decides which code the feature keeps.
int ConfigEditor::buttonCode(int position, int side)
{
    Log("tolvik.log", 4) << "paramIndex = " << position << "  a strana e " << side
                         << "a button encode" << (position + side) * 8;
    const bool onlySecond = glb_data.ha1.ampType() == -1 && glb_data.ha2.ampType() != -1;
    const int code = onlySecond ? 8 * position : 8 * (position + side);
    features[position].buttonCode = code;
    return code;
}

ConfigFeature *ConfigEditor::findFeature(const QString &name, int side)
{
    for (ConfigFeature &feature : features) {
        if (feature.slot == side && (feature.key == name || feature.label == name))
            return &feature;
    }
    return nullptr;
}

ConfigFeature *ConfigEditor::findFeatureByCode(int id, int side)
{
    // The low three bits hold the button's action: id 27 belongs to code 24.
    const int code = id & ~7;
    for (ConfigFeature &feature : features) {
        if (feature.buttonCode != code)
            continue;
        if (side == 4 || feature.slot == side)
            return &feature;
        // The code belongs to the other slot's feature, so the partner is sought by key; null when
        // this side has none.
        return findFeature(feature.key, side);
    }
    return nullptr;
}
