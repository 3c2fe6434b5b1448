#pragma once
// The cancellation family in one include: sources, their tokens, registrations and the error a
// cancelled operation ends with.
#include "platform/engine/CancellationRegistration.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/CancellationTokenSource.h"
#include "platform/engine/OperationCanceledException.h"
