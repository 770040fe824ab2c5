/*
 * Removes the offer when it cannot be used or has been used. The probe runs as a sequence beside
 * on_frame, which watches for the payout; a press only sets a flag in the globals.
 */
#include "chapter/ui/IcoPresent.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/StorePage.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "platform/web/WebClient.h"

void IcoPresent::describe(engine::Describe<IcoPresent>& d) { d.NS_OP(ShowRewad); }

void IcoPresent::on_first_frame() { start_sequence(ConnectivityProbe()); }

engine::Sequence IcoPresent::ConnectivityProbe() {
  std::shared_ptr<platform::WebRequest> request = chapter::send_connectivity_probe(engine());
  // Without a request there is no verdict, and the icon stays.
  if (!request) co_return;
  while (!request->done()) co_await engine::next_frame();
  const bool offline = request->result().network_error();
  // The result is read before this drops the request.
  request.reset();
  if (offline) engine().destroy(object());
}

void IcoPresent::on_frame() {
  if (VariblesGlobal::ADrewadShowed == 1) engine().destroy(object());
}

void IcoPresent::ShowRewad() { VariblesGlobal::ShowADrewad = true; }
