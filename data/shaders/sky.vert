// The dome and its clouds, around the eye and behind everything else.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;  // Alpha tells cloud from open sky.

out vec4 sky;  // Alpha is how much of the sun shows.
out vec3 direction;

void main() {
    direction = normalize(position);
    gl_Position = viewProjection * vec4(direction, 0.0);
    gl_Position.z = gl_Position.w * 0.999999;

    vec3 open = skyAlong(direction);
    float light = smoothstep(-0.9, 0.7, 0.55 * dot(normal, toSun) + 0.6 * normal.y);
    vec3 underside = mix(cloudColor * skyFill * 1.25, open, 0.3);
    vec3 cloud = mix(underside, cloudColor, light) + glowAlong(direction);
    float thickness = color.a * smoothstep(-0.02, 0.24, direction.y);
    sky = vec4(mix(open, cloud, thickness), 1.0 - color.a);
}
