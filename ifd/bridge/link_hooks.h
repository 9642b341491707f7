#pragma once
// The routes from the links into the mirrors: a panel or processor message as the socket layer
// splits it by host goes to its bridge (the panel's VD tick counted on the way), and the
// subscriptions' walks reach the three bridges.

// Fills the link hooks of net.h (panel, switcher and effects-unit messages) and the mirror
// hooks of mirror_hooks.h.
void bridge_install_hooks();
