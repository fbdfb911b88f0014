in vec3 shaded;
out vec4 result;

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 sunlit;
in vec3 shadowPoint;
#endif
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texturePoint;
in vec3 veil;
#endif
#ifdef BLENDED
in float opacity;
#endif

#ifdef POINT_LIGHTS
uniform int lightCount;
uniform vec4 lightPlaces[MAX_LIGHTS];  // From the eye; w is 1 over the range squared.
uniform vec3 lightColors[MAX_LIGHTS];
in vec3 albedo;
in vec3 fromEye;

vec3 lamplight() {
    vec3 facing = normalize(cross(dFdy(fromEye), dFdx(fromEye)));
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - fromEye;
        float square = dot(toLight, toLight) + 1e-4;
        float fade = max(1.0 - square * lightPlaces[i].w, 0.0);
        float slant = max(0.35 + 0.65 * dot(facing, toLight) * inversesqrt(square), 0.0);
        sum += lightColors[i] * (fade * fade * fade * slant);
    }
    return sum;
}
#endif

void main() {
    result = vec4(shaded, 1.0);
#ifdef SHADOWED
    result.rgb += sunlit * texture(shadowMap, shadowPoint);
#endif
#ifdef POINT_LIGHTS
    result.rgb += albedo * lamplight();
#endif
#ifdef BLENDED
    result.a = opacity;
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePoint);
    result.rgb = result.rgb * texel.rgb + veil;
#ifdef BLENDED
    result *= texel.a;
#endif
#endif
}
