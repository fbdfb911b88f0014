// Comes before every shader. Light is added up in display colours, not in linear ones: the look
// is tuned that way, and it spares each pixel a conversion.

precision highp float;

// Mirrors ViewUniforms in scene_pass.cpp.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec3 eye;
    float shadowLift;  // Metres by which a surface is lifted clear of its own shadow.
    vec3 toSun;
    float hazeStart;
    vec3 sunlight;
    float hazeDensity;  // Per metre.
    vec3 skyFill;
    vec3 groundFill;
    vec3 zenith;
    vec3 horizon;
    vec3 cloudColor;
};

// The air glows on the sun's side.
vec3 glowAlong(vec3 direction) {
    float facing = max(dot(direction, toSun), 0.0);
    facing *= facing;
    return sunlight * (0.16 * facing * facing);
}

vec3 skyAlong(vec3 direction) {
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    float square = low * low;
    // Going by way of a paler blue keeps the blend from turning grey.
    vec3 blue = mix(zenith, sqrt(zenith * horizon) + 0.12 * zenith, square);
    return mix(blue, horizon, square * square * square * low) + glowAlong(direction);
}
