#pragma once
// The flux that gives a wanted sunspot number under the model's own relation.

#include <string>

// The flux, as a double, whose sunspot number by FluxToSunspotNumber is closest to sunspot
// (the smaller flux on a tie); false with the reason in error when sunspot is not a finite
// number within the range the relation reaches over the fluxes the model accepts.
bool FluxForSunspot(double sunspot, double& flux, std::string& error);
