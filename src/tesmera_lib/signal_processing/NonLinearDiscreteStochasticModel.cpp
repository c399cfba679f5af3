/*
 * Holds the three dimensions of a non-linear model and the identity defaults of its normalisation;
 * the function values, Jacobians and noise matrices come from subclasses.
 */
#include "tesmera_lib/signal_processing/NonLinearDiscreteStochasticModel.h"

namespace tesmera_lib {
namespace signal_processing {

// The dimensions are stored as given, unchecked.
NonLinearDiscreteStochasticModel::NonLinearDiscreteStochasticModel(int stateDimension, int controlDimension,
                                                                   int observationDimension)
    : stateDimension(stateDimension), controlDimension(controlDimension), observationDimension(observationDimension) {}

Eigen::VectorXd NonLinearDiscreteStochasticModel::normalizeState(const Eigen::VectorXd &x) {
    return x;
}

Eigen::VectorXd NonLinearDiscreteStochasticModel::normalizeObservation(const Eigen::VectorXd &z) {
    return z;
}

// The extended filter's one-argument constructor sizes x and P from this value.
int NonLinearDiscreteStochasticModel::getStateDimension() const {
    return stateDimension;
}

int NonLinearDiscreteStochasticModel::getControlDimension() const {
    return controlDimension;
}

int NonLinearDiscreteStochasticModel::getObservationDimension() const {
    return observationDimension;
}

} // namespace signal_processing
} // namespace tesmera_lib
