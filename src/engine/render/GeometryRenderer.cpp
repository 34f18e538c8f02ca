/*
 * Keeps the list of enabled geometry renderers, which enabling and disabling update and `Running`
 * hands out as a snapshot.
 */
#include "engine/render/GeometryRenderer.h"

namespace engine {
namespace {

LiveList<GeometryRenderer> enabledRenderers;

}  // namespace

List<Ref<GeometryRenderer>> GeometryRenderer::Running() { return enabledRenderers.Snapshot(); }

void GeometryRenderer::OnEnable() { enabledRenderers.Add(this); }

void GeometryRenderer::OnDisable() { enabledRenderers.Remove(this); }

}  // namespace engine
