// The program's static objects whose order matters. C++ orders construction only
// within one file, so they are defined together here: the global data object is
// built first (its instrument slots make the driver libraries' objects, which open
// their files at the first call) and destroyed last.
#include "app/quilldata.h"
#include "catalogue/ampparameters.h"

QuillData glb_data;

// The parameter catalogue follows the global data object.
const AmpParameterTable ampParameters = buildAmpParameters();
