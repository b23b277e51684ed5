#pragma once

#include <complex>
#include <vector>

#include "samples.h"

/// Measures of a clip as ears hear it, and as a small speaker plays it.
namespace sound::measure {

/// The K-weighted loudness of the whole clip (ITU-R BS.1770, gated), in LUFS. A clip shorter than one
/// 400 ms block is measured as one block of its own length. Silence gives -70.
double Loudness(const Samples& samples);

/// The highest peak between the samples too, from four-fold oversampling, in dB below full scale.
double TruePeak(const Samples& samples);

/// The mean of the samples: a share of full scale.
double Offset(const Samples& samples);

/// The seconds until the clip is first audible: within 20 dB of its loudest millisecond.
double Onset(const Samples& samples);

/// The discrete Fourier transform in place; the size is a power of two.
void Transform(std::vector<std::complex<double>>& values);

/// The power in each bin of the transform of `size` samples (a power of two) from `from`, zero past the
/// clip's end, and shaped by a Hann window if `windowed`: from 0 hertz to half the sample rate.
std::vector<double> FramePower(const Samples& samples, std::size_t from, std::size_t size, bool windowed);

/// The power spectrum of the whole clip.
class Spectrum {
public:
    explicit Spectrum(const Samples& samples);

    /// The share of the power below or above a frequency in hertz, from 0 to 1.
    double ShareBelow(double hertz) const;
    double ShareAbove(double hertz) const { return 1 - ShareBelow(hertz); }
    /// The power-weighted mean frequency, in hertz.
    double Centroid() const;
    /// The level of each third-octave band from 100 Hz to 10 kHz, in dB from the mean of all, none more
    /// than 60 dB under the loudest: the shape of the spectrum, whatever the clip's loudness.
    std::vector<double> Shape() const;
    /// The centre of the loudest of those bands, in hertz.
    double LoudestBand() const;

private:
    double binWidth;
    std::vector<double> power;
};

/// How far apart two spectra are in shape: the root mean square of their bands' differences, in dB.
double ShapeDistance(const Spectrum& a, const Spectrum& b);

}  // namespace sound::measure
