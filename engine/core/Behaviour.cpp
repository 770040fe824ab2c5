/*
 * Forwards a behaviour's calls to the engine it belongs to, passing the behaviour itself where
 * timers and sequences must be tied to their owner. The engine is reached through the behaviour's
 * object, so none of these may be called before it is attached to one.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {

void Behaviour::invoke(std::string_view operation, float seconds) { engine().invoke(*this, operation, seconds); }
void Behaviour::invoke_repeating(std::string_view operation, float delay, float period) {
  // The period handed on is always above zero: 0 or -1 becomes 0.0001 seconds.
  engine().invoke(*this, operation, delay, period > 0 ? period : 0.0001f);
}
void Behaviour::cancel_invoke(std::string_view operation) { engine().cancel_invoke(*this, operation); }
void Behaviour::cancel_invokes() { engine().cancel_invoke(*this, {}); }
bool Behaviour::is_invoking(std::string_view operation) const { return engine().is_invoking(*this, operation); }

SequenceHandle Behaviour::start_sequence(Sequence s) { return engine().start_sequence(*this, std::move(s)); }
void Behaviour::stop_sequence(SequenceHandle h) { engine().stop_sequence(*this, h); }
void Behaviour::stop_all_sequences() { engine().stop_sequences_of(*this); }

Input& Behaviour::input() const { return engine().input(); }
Random& Behaviour::random() const { return engine().random(); }
Log& Behaviour::log() const { return engine().log(); }
Device& Behaviour::device() const { return engine().device(); }

}  // namespace engine
