#pragma once

/// The components that a game header holds by reference and needs no definition of: the animators and the particles an
/// entity plays, its cameras and lights, the renderers that draw it and the materials they draw with, and the bodies,
/// colliders, ragdolls and agents that move it. A header that calls into one includes that component's own header.
namespace engine {

class Animator;
class AnimatorController;
class Camera;
class CapsuleCollider;
class Light;
class LineRenderer;
class Material;
class MeshRenderer;
class NavMeshAgent;
class ParticleSystem;
class Ragdoll;
class Renderer;
class Rigidbody;
class SpriteRenderer;
class TrailRenderer;

}  // namespace engine
