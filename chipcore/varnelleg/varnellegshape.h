#ifndef CHIPCORE_VARNELLEG_VARNELLEGSHAPE_H
#define CHIPCORE_VARNELLEG_VARNELLEGSHAPE_H

// How the VarnellEG chip's twelve band levels make its gain curve: the three
// lowest crossovers blend two bands by amplitude over several points, the others
// take one band per point and the mean of two at a crossover point.
namespace varnellegshape
{

// levels: the 12 band levels in dB; curve: 65 points in dB.
void curve(const float *levels, float *curve);

} // namespace varnellegshape

#endif
