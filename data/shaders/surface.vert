// Meshes and effects. Whatever can be is worked out here rather than for each pixel, so the haze
// is only right on triangles that are shorter than some tens of metres.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in float bone;

uniform vec4 tint;
uniform vec2 textureOffset;
uniform float gloss;
uniform bool twoSided;
uniform float haziness;  // 0 for what shines through the haze.
uniform float cover;     // 0 for what only adds light.

#ifdef PLACED
uniform mat4 model;
uniform mat3 normalModel;
#endif
#ifdef SKINNED
uniform mat3x4 bones[MAX_BONES];  // Transposed, to save a row.
#endif

// Colours are premultiplied by alpha.
out vec3 shaded;  // The colour out of the sun.
#ifdef SHADOWED
out vec3 sunlit;  // What the sun adds.
out vec3 shadowPoint;
#else
uniform float sunShare;
vec3 sunlit;
#endif
#ifdef POINT_LIGHTS
out vec3 albedo;
out vec3 fromEye;
#endif
#ifdef TEXTURED
out vec2 texturePoint;
out vec3 veil;  // The haze, which the texture must not tint.
#endif
#ifdef BLENDED
out float opacity;
#endif

void main() {
#if defined(SKINNED)
    mat3x4 joint = bones[int(bone)];
    vec3 point = vec4(position, 1.0) * joint;
    vec3 facing = normalize(vec4(normal, 0.0) * joint);
#elif defined(PLACED)
    vec3 point = (model * vec4(position, 1.0)).xyz;
    vec3 facing = normalize(normalModel * normal);
#else
    vec3 point = position;
    vec3 facing = normal;
#endif
    gl_Position = viewProjection * vec4(point, 1.0);

    vec3 offset = point - eye;
    float range = length(offset);
    vec3 sight = offset / max(range, 1e-4);
    float clarity = exp2(-max(range - hazeStart, 0.0) * hazeDensity * haziness);
    vec3 haze = (horizon + glowAlong(sight)) * (1.0 - clarity);
    vec4 paint = color * tint;

#ifdef BLENDED
    opacity = paint.a * cover;
    haze *= opacity;
    clarity *= paint.a;
#endif
    vec3 base = paint.rgb * clarity;

#ifdef LIT
    if (twoSided && dot(facing, sight) > 0.0) facing = -facing;
    float sunward = dot(facing, toSun);
    // Walls that face the sun's side of the sky get more fill, so shapes still read in shade.
    vec3 fill = mix(groundFill, skyFill, 0.6 + 0.4 * facing.y) * (1.0 + 0.1 * sunward);
    shaded = base * fill;
    // The root lets a low sun still light the ground.
    sunlit = base * sunlight * sqrt(max(sunward, 0.0));
#ifdef GLOSSY
    vec3 mirrored = reflect(sight, facing);
    float grazing = 1.0 - abs(dot(sight, facing));
    vec3 surroundings = mix(groundFill * 0.4, mix(horizon, zenith, 0.35),
                            smoothstep(-0.2, 0.5, mirrored.y));
    shaded += surroundings * (gloss * clarity * (0.07 + 0.2 * grazing * grazing * grazing));
    sunlit += sunlight * (gloss * clarity * pow(max(dot(mirrored, toSun), 0.0), 10.0));
#endif
#ifdef SHADOWED
    shadowPoint = (worldToShadow * vec4(point + facing * shadowLift, 1.0)).xyz;
#else
    shaded += sunlit * sunShare;
#endif
#else
    shaded = base;
#endif

#ifdef POINT_LIGHTS
    albedo = base;
    fromEye = offset;
#endif
#ifdef TEXTURED
    texturePoint = uv + textureOffset;
    veil = haze;
#else
    shaded += haze;
#endif
}
